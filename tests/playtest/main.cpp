/*
 * Hands the command line to the playtest's run and returns its answer.
 */
#include "playtest/Playtest.h"

int main(int argumentCount, char** arguments) {
    return starwake::playtest::run(argumentCount, arguments);
}
