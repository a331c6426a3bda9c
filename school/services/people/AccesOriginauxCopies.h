// The users base as the stored copies of its groups and users see it (school/stored reaches it
// only through DefinirAccesOriginauxCopies): the group and user tables of the users-base store
// published at the time of each conversion. Without a published store or base every copy reads
// unlinked and writes no original.
#pragma once

namespace qv {

// Installs that access; Retirer removes it (the copies then read unlinked).
void InstallerAccesOriginauxCopies();
void RetirerAccesOriginauxCopies();

}  // namespace qv
