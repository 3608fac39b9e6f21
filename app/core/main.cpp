// SPDX-License-Identifier: GPL-2.0-or-later
// Entry point of the program.
#include "core/startup.h"

int main(int argc, char **argv)
{
    return runApplication(argc, argv);
}
