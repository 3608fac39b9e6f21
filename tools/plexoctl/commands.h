// SPDX-License-Identifier: GPL-2.0-or-later
// plexoctl's commands; each returns the process exit code.
#pragma once

// Each command gets only the arguments after its own name and returns 0 on success, 1 on failure,
// or 2 for bad usage.
int devicesCommand(int argc, char **argv);
int simCommand(int argc, char **argv);
int formatsCommand(int argc, char **argv);
// reg and zoom call this with a single file argument.
int snapshotCommand(int argc, char **argv);
int recordCommand(int argc, char **argv);
int thumbnailCommand(int argc, char **argv);
int repairCommand(int argc, char **argv);
int regCommand(int argc, char **argv);
int propCommand(int argc, char **argv);
int zoomCommand(int argc, char **argv);
int fwCommand(int argc, char **argv);
int msdcCommand(int argc, char **argv);
int wirelessCommand(int argc, char **argv);
