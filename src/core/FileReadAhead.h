#pragma once

#include <QString>

#include <future>
#include <optional>
#include <system_error>
#include <utility>

namespace core {

// One file read on another thread ahead of its first use (start-up reads the language file
// and the main window's picture while it makes the splash and the main window). The next take
// of exactly that file gets what the reader gave, once; any other file is read by the caller.
// The reader must touch nothing but its own objects.
template<class Result>
class FileReadAhead
{
public:
    template<class Reader>
    void start(const QString &path, Reader reader)
    {
        drop();
        try {
            m_result = std::async(std::launch::async, std::move(reader), path);
            m_path = path;
        } catch (const std::system_error &) {
            // No thread to spare: the file is read when it is used.
        }
    }

    // What was read ahead of path, waiting for it when it is not read yet; nullopt when
    // path was not read ahead or was taken already.
    std::optional<Result> take(const QString &path)
    {
        if (!m_result.valid() || m_path != path)
            return std::nullopt;
        m_path.clear();
        return m_result.get();
    }

    // Forgets a file read ahead that nobody took: read later, it may have changed.
    void drop()
    {
        // A future of std::async waits for its thread when it is let go.
        m_result = {};
        m_path.clear();
    }

private:
    QString m_path;
    std::future<Result> m_result;
};

} // namespace core
