/*
 * Answers true only when the group and others hold no permission bits at all and the owner can at
 * least read.
 */
#include "support/private_file.h"

bool OnlyItsUserHasAccess(const std::filesystem::path& path) {
    using std::filesystem::perms;
    const perms rights = std::filesystem::status(path).permissions();
    return (rights & (perms::group_all | perms::others_all)) == perms::none &&
           (rights & perms::owner_read) != perms::none;
}
