// Builds the product database from SQL text files: kova_dbgen OUT.db FILE.sql...
// The files run in the order given, each in one transaction; any error stops the build.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

static bool runFile(sqlite3 *db, const char *path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "kova_dbgen: cannot read %s\n", path);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The line break before COMMIT keeps a last line that ends in a -- comment from swallowing it.
    // SQLite does not nest transactions, so a file with its own BEGIN fails here.
    const std::string sql = "BEGIN;\n" + buffer.str() + "\nCOMMIT;\n";
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "kova_dbgen: %s: %s\n", path, error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kova_dbgen OUT.db FILE.sql...\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string tmp = out + ".tmp";
    // A leftover from a broken run would still hold its tables, and the SQL would run on top of
    // them.
    std::remove(tmp.c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "kova_dbgen: cannot create %s\n", tmp.c_str());
        return 1;
    }
    bool ok = true;
    for (int i = 2; i < argc && ok; ++i)
        ok = runFile(db, argv[i]);
    if (ok)
        ok = sqlite3_exec(db, "VACUUM;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    if (!ok) {
        std::remove(tmp.c_str());
        return 1;
    }
    // OUT.db is replaced only after everything succeeded; on an SQL error the previous database
    // stays as it was.
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "kova_dbgen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
