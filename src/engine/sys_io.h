#pragma once
// The system calls the game's data files go through: the save, the
// preferences and the analytics log. Tests can make the n-th call of a kind
// fail with an errno of their choice (EIO, ENOSPC, ...), so every failure path
// of the writers can be played through without a broken disk.
#include <sys/types.h>

#include <string>

namespace engine::sysio {

enum class Call { Open, Write, Fsync, Rename, DirFsync };

// The n-th call of that kind from now on (1 = the very next) fails with
// `error`. A failed write first writes part of its bytes, as a disk that fills
// up in the middle of a write does, and the write after it fails too.
void failNth(Call call, int n, int error);
// Forgets every planned fault and restarts the counts.
void clearFaults();
// Calls of that kind since the last clearFaults(), failed ones included.
int calls(Call call);
// Planned faults that have fired since the last clearFaults().
int faultsFired();

// Each returns what the system call returns, with errno set on failure.
int open(const char* path, int flags, mode_t mode = 0);
int makeTemp(std::string& pathTemplate);  // mkstemp; counts as an Open
ssize_t write(int fd, const void* data, size_t size);
int fsync(int fd);
int fsyncDir(int dirFd);
int rename(const char* from, const char* to);

}  // namespace engine::sysio
