// hold-store FILE: holds a settings store the way another program might (a backup tool, a second copy of the
// game): it takes the file's exclusive lock, prints "held", and keeps the lock until its standard input
// closes or it is killed.
#include <sqlite3.h>

#include <iostream>

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::cerr << "usage: hold-store FILE\n";
        return 2;
    }
    constexpr int waitMilliseconds = 5000;  // for a write of the game's that is under way
    sqlite3* store = nullptr;
    if (sqlite3_open_v2(arguments[1], &store, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_busy_timeout(store, waitMilliseconds) != SQLITE_OK ||
        sqlite3_exec(store, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::cerr << "hold-store: " << arguments[1] << ": " << sqlite3_errmsg(store) << '\n';
        return 1;
    }
    std::cout << "held" << std::endl;
    for (char ignored; std::cin.get(ignored);) {
    }
    sqlite3_exec(store, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(store);
    return 0;
}
