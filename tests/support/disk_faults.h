#pragma once
// Disk faults for tests, made real in a forked child process so the test
// process itself is left as it was: a full disk (the child's files cannot grow
// past a size) and a read-only folder. Both work whether the suite runs as root
// or not: the size limit binds root too, and for the read-only folder a child
// running as root drops to an unprivileged user, since permission bits do not
// stop root.
//
// The child starts as a copy of the test at the fork, so a fixture's objects
// are usable inside; what it changes in memory stays there. Its body returns a
// report: empty when all went well, otherwise what went wrong, which the caller
// checks in the test process:
//
//   EXPECT_EQ(test_support::WithFullDisk(64, [&] { return m.SaveAndSync() ? "saved" : ""; }), "");

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace test_support {

using ChildBody = std::function<std::string()>;

/// Runs body in a forked child; its report, or how the child ended when it did not return one.
std::string RunInChild(const ChildBody& body);

/// body in a child whose writes past `bytes` in any file fail (EFBIG), as on a full disk.
std::string WithFullDisk(std::size_t bytes, const ChildBody& body);

/// body in a child that cannot create, replace or remove files in folder (EACCES).
std::string WithReadOnlyFolder(const std::filesystem::path& folder, const ChildBody& body);

}  // namespace test_support
