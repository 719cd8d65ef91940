/*
 * Decides whether the bytes of a shared library can be loaded, and returns the reason as text when
 * they cannot; an empty string means no fault was found. ElfCheck first reads the headers,
 * segments and dynamic section without running anything. Then a forked child loads the bytes and
 * looks up the entry, so a crash or hang there does not take the parent down. The child reports
 * only through its exit code or signal, which exitText() puts into words. moduleLoadFault() runs
 * both steps in that order.
 */
#include "ModuleCheck.h"

#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace update {

namespace {

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#else
#error "the module check does not know this machine's ELF code"
#endif

#if __SIZEOF_POINTER__ == 8
constexpr unsigned char kClass = ELFCLASS64;
#else
constexpr unsigned char kClass = ELFCLASS32;
#endif
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kData = ELFDATA2LSB;
#else
constexpr unsigned char kData = ELFDATA2MSB;
#endif

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Dyn = ElfW(Dyn);

// start + length lies within [0, limit], without overflow.
bool inside(quint64 start, quint64 length, quint64 limit)
{
    // Subtracting avoids the overflow that start + length could have: 90 and 20 against 100 fail,
    // because 20 exceeds the 10 left.
    return start <= limit && length <= limit - start;
}

// Copies the record out, since an offset in the file need not be aligned for T. The caller must
// have checked that offset + sizeof(T) lies within the bytes.
template<class T>
T at(const QByteArray &bytes, quint64 offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

// Checks one module image from the outside in, each stage relying on the bounds the one before has
// proved. It keeps a reference to the bytes, which must outlive it, and fault() appends to
// m_segments, so an object serves for one call.
class ElfCheck
{
public:
    explicit ElfCheck(const QByteArray &bytes) : m_bytes(bytes), m_size(quint64(bytes.size())) {}

    QString fault()
    {
        if (m_size < sizeof(Ehdr))
            return QStringLiteral("shorter than an ELF header");
        const auto header = at<Ehdr>(m_bytes, 0);
        if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
            return QStringLiteral("no ELF file");
        if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kData
            || header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT
            || header.e_machine != kMachine)
            return QStringLiteral("an ELF file for another machine");
        // Position-independent executables carry this type too, so passing here does not yet prove
        // a library.
        if (header.e_type != ET_DYN)
            return QStringLiteral("no shared library");
        // PN_XNUM says that the real count is stored elsewhere; such a file is refused. The count
        // has 16 bits, so the product cannot overflow 64 bits.
        if (header.e_ehsize != sizeof(Ehdr) || header.e_phentsize != sizeof(Phdr)
            || header.e_phnum == 0 || header.e_phnum == PN_XNUM
            || !inside(header.e_phoff, quint64(header.e_phnum) * sizeof(Phdr), m_size))
            return QStringLiteral("program headers outside the file");
        // The section headers come last in a linked library: a file cut anywhere loses them.
        if (header.e_shnum != 0
            && (header.e_shentsize != sizeof(ElfW(Shdr))
                || !inside(header.e_shoff, quint64(header.e_shnum) * sizeof(ElfW(Shdr)), m_size)))
            return QStringLiteral("section headers outside the file");
        // The whole header table was found to lie within the file above, so these reads need no
        // check of their own.
        for (int i = 0; i < header.e_phnum; ++i)
            m_segments.push_back(at<Phdr>(m_bytes, header.e_phoff + quint64(i) * sizeof(Phdr)));
        if (QString why = segmentsFault(); !why.isEmpty())
            return why;
        return dynamicFault();
    }

private:
    QString segmentsFault()
    {
        int loads = 0;
        for (const Phdr &p : m_segments) {
            // This holds for every segment type, so the dynamic section can later be read by its
            // file offset without another bounds check.
            if (!inside(p.p_offset, p.p_filesz, m_size))
                return QStringLiteral("a segment past the end of the file");
            if (p.p_type != PT_LOAD)
                continue;
            ++loads;
            // Memory may exceed the file part, as the rest is zero-filled data, but not the
            // reverse. The second test refuses an address range that would wrap around 64 bits.
            if (p.p_filesz > p.p_memsz || !inside(p.p_vaddr, p.p_memsz, ~quint64(0)))
                return QStringLiteral("a loaded segment larger in the file than in memory");
            // Alignments of 0 and 1 mean none. Others must be a power of two, which has no bit in
            // common with itself minus one: 0x1000 & 0xfff is 0, but 0x1800 & 0x17ff is 0x1000.
            // Address and offset must also agree modulo the alignment, since pages are mapped
            // whole: 0x3df0 and 0x2df0 differ by 0x1000 and pass.
            if (p.p_align > 1
                && ((p.p_align & (p.p_align - 1)) != 0
                    || (p.p_vaddr - p.p_offset) % p.p_align != 0))
                return QStringLiteral("a loaded segment out of alignment");
        }
        if (loads == 0)
            return QStringLiteral("no loaded segment");
        return {};
    }

    // The file-backed loaded segment that holds [address, address + length), or nullptr.
    const Phdr *loadedAt(quint64 address, quint64 length) const
    {
        // The address is compared first so that the subtraction cannot wrap. Measuring against
        // p_filesz leaves out the zero-filled tail, where a table would have no bytes in the file.
        for (const Phdr &p : m_segments) {
            if (p.p_type == PT_LOAD && address >= p.p_vaddr
                && inside(address - p.p_vaddr, length, p.p_filesz))
                return &p;
        }
        return nullptr;
    }

    QString dynamicFault()
    {
        const Phdr *dynamic = nullptr;
        for (const Phdr &p : m_segments) {
            if (p.p_type != PT_DYNAMIC)
                continue;
            if (dynamic)
                return QStringLiteral("two dynamic sections");
            dynamic = &p;
        }
        if (!dynamic)
            return QStringLiteral("no dynamic section");
        // Whole entries let both loops below step by sizeof(Dyn) without reading past the segment.
        if (dynamic->p_filesz < sizeof(Dyn) || dynamic->p_filesz % sizeof(Dyn) != 0)
            return QStringLiteral("a dynamic section of no whole entries");
        // The loader finds this section by address, the loops below by file offset, so both must
        // name the same bytes. With the holder at address 0x3000 and offset 0x2000, a section at
        // 0x3df0 and 0x2df0 is 0xdf0 into it either way.
        const Phdr *holder = loadedAt(dynamic->p_vaddr, dynamic->p_filesz);
        if (!holder || dynamic->p_vaddr - holder->p_vaddr != dynamic->p_offset - holder->p_offset)
            return QStringLiteral("a dynamic section outside its loaded segment");

        // Indexed by tag. A tag that occurs twice keeps its last value, and an absent one leaves
        // 0.
        quint64 values[DT_NUM] = {};
        bool present[DT_NUM] = {};
        bool ended = false;
        for (quint64 o = 0; o < dynamic->p_filesz; o += sizeof(Dyn)) {
            const auto entry = at<Dyn>(m_bytes, dynamic->p_offset + o);
            if (entry.d_tag == DT_NULL) {
                ended = true;
                break;
            }
            // d_tag is signed, so the lower bound matters as much as the upper. Tags from DT_NUM
            // on, such as the GNU hash and version tables, have no slot here and are checked as
            // they are met.
            if (entry.d_tag >= 0 && entry.d_tag < DT_NUM) {
                values[entry.d_tag] = entry.d_un.d_val;
                present[entry.d_tag] = true;
            }
            // The table opens with four 32-bit words, 16 bytes, which must be there at the least.
            if (entry.d_tag == DT_GNU_HASH && !loadedAt(entry.d_un.d_ptr, 16))
                return QStringLiteral("a symbol hash table outside the loaded segments");
            for (const Sword tag : {Sword(DT_VERSYM), Sword(DT_VERDEF), Sword(DT_VERNEED)}) {
                if (entry.d_tag == tag && !loadedAt(entry.d_un.d_ptr, 1))
                    return QStringLiteral("a version table outside the loaded segments");
            }
        }
        // A reader that stops only at DT_NULL would run past a section lacking it.
        if (!ended)
            return QStringLiteral("a dynamic section without its end");
        if (!present[DT_STRTAB] || !present[DT_SYMTAB])
            return QStringLiteral("no symbol or string table");
        // Each table the loader reads, with its length where the section gives one.
        const struct
        {
            int table;
            int size; // DT_NULL when the length is not given
        } tables[] = {{DT_STRTAB, DT_STRSZ},        {DT_SYMTAB, DT_NULL},
                      {DT_HASH, DT_NULL},           {DT_RELA, DT_RELASZ},
                      {DT_REL, DT_RELSZ},           {DT_JMPREL, DT_PLTRELSZ},
                      {DT_INIT_ARRAY, DT_INIT_ARRAYSZ}, {DT_FINI_ARRAY, DT_FINI_ARRAYSZ},
                      {DT_PREINIT_ARRAY, DT_PREINIT_ARRAYSZ}, {DT_INIT, DT_NULL},
                      {DT_FINI, DT_NULL}};
        for (const auto &t : tables) {
            if (!present[t.table])
                continue;
            // A table without a given length, or with a length of 0, is checked for its first byte
            // only.
            const quint64 length = t.size == DT_NULL ? 1 : values[t.size];
            if (!loadedAt(values[t.table], qMax<quint64>(length, 1)))
                return QStringLiteral("a table of the dynamic section outside the loaded segments");
        }
        // The string table's size may be listed after the names that use it, so names are checked
        // in a second pass. Without DT_STRSZ the size is 0 and any name is refused.
        const quint64 strings = values[DT_STRSZ];
        for (quint64 o = 0; o < dynamic->p_filesz; o += sizeof(Dyn)) {
            const auto entry = at<Dyn>(m_bytes, dynamic->p_offset + o);
            if (entry.d_tag == DT_NULL)
                break;
            // Values are offsets into the string table: with a size of 100, 99 is the last one
            // accepted.
            if ((entry.d_tag == DT_NEEDED || entry.d_tag == DT_SONAME
                 || entry.d_tag == DT_RUNPATH || entry.d_tag == DT_RPATH)
                && entry.d_un.d_val >= strings)
                return QStringLiteral("a library name outside the string table");
        }
        return {};
    }

    using Sword = decltype(Dyn{}.d_tag);

    const QByteArray &m_bytes;
    const quint64 m_size;
    std::vector<Phdr> m_segments;
};

// In the child: load the bytes and find entry; the exit code says how it went. Only what is
// needed runs here: no Qt, no output, no exit handlers of the parent's.
[[noreturn]] void trialLoad(const QByteArray &bytes, const char *entry, ModuleTrial trial)
{
    // A crash must end the child quietly: no core file, no handler of the parent's (a
    // sanitizer's, say) reporting it as the parent's fault.
    const rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // Handlers set by the parent survive a fork; the default action ends the child by the signal,
    // which exitText() can then report.
    for (const int s : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP})
        ::signal(s, SIG_DFL);
    // What the loader (or a sanitizer) says of a broken module is the parent's to log, as
    // one line with the outcome.
    if (const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC); null >= 0)
        ::dup2(null, STDERR_FILENO);
    // An anonymous file in memory gives dlopen() a path to open without writing the module to
    // disk.
    const int fd = ::memfd_create("kova_network_trial", MFD_CLOEXEC);
    if (fd < 0)
        ::_exit(3);
    qint64 written = 0;
    // write() may take only part of the data, so it is repeated from where it stopped.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            ::_exit(3);
        written += n;
    }
    char name[64];
    std::snprintf(name, sizeof name, "/proc/self/fd/%d", fd);
    // RTLD_NOW resolves the module's symbols at once, so a missing one fails here and not at a
    // first call later. Its initialisers run here as well.
    void *const handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        ::_exit(4);
    void *const found = ::dlsym(handle, entry);
    if (!found)
        ::_exit(5);
    // The trial is optional; without one, finding the entry is enough for exit code 0.
    if (trial)
        trial(found);
    ::_exit(0);
}

// Turns a wait status into the fault text, empty for success. A crash is told from an exit first:
// signal 11 gives "ended with signal 11", while exit code 3, failed preparation, falls to the
// default.
QString exitText(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("the trial load ended with signal %1").arg(WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
    case 0:
        return {};
    case 4:
        return QStringLiteral("the trial load refused it");
    case 5:
        return QStringLiteral("it has no entry");
    // trialLoad() has no exit with 6 of its own; the trial callback can end the child with it.
    case 6:
        return QStringLiteral("its entry made nothing");
    default:
        return QStringLiteral("the trial load failed (%1)").arg(WEXITSTATUS(status));
    }
}

} // namespace

QString moduleStructureFault(const QByteArray &bytes)
{
    return ElfCheck(bytes).fault();
}

QString moduleTrialLoadFault(const QByteArray &bytes, const char *entry, ModuleTrial trial,
                             int timeoutMs)
{
    // The child gets its own copy of the parent's memory, so it can read bytes and entry without
    // any transfer.
    const pid_t child = ::fork();
    if (child < 0)
        return QStringLiteral("no process for a trial load: %1").arg(std::strerror(errno));
    if (child == 0)
        trialLoad(bytes, entry, trial);
    // A module whose start hangs is a fault too: waited for only so long.
    QElapsedTimer waited;
    waited.start();
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child still runs, and the loop then sleeps 2 ms before
        // asking again. The calling thread is held up until an answer or the timeout.
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            return exitText(status);
        if (done < 0 && errno != EINTR)
            return QStringLiteral("the trial load was lost: %1").arg(std::strerror(errno));
        // After the kill the child is waited for once more, so that it does not stay behind as a
        // zombie; its status no longer matters.
        if (waited.elapsed() > timeoutMs) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return QStringLiteral("the trial load gave no answer");
        }
        ::usleep(2000);
    }
}

QString moduleLoadFault(const QByteArray &bytes, const char *entry, ModuleTrial trial)
{
    // Bytes with a structural fault never reach the loader, and no process is started for them.
    if (QString why = moduleStructureFault(bytes); !why.isEmpty())
        return why;
    return moduleTrialLoadFault(bytes, entry, trial);
}

} // namespace update
