// What a change of the users base sets off besides the change itself (the whole file written
// again, the modification order sent to the users-base clients) follows the base transaction
// the change is made in, as a school base's commands follow theirs: outside any level it runs at
// once; inside a level that is not a simulation it is kept by that level and handed, when the
// level commits, to its parent, until the outermost level commits and runs it; a level that
// rolls back drops what it kept; a simulation keeps nothing. A call through the users base's
// list (its own level, services/GestionDonneesAnnexesBaseXi.h) therefore writes the file and
// tells the clients only once it succeeded, and a dry run or a failed call does neither.
#pragma once

#include <functional>

#include "tables/I_TransactionBase.h"

namespace qv {

// The whole-base write of the users base after a change, run as above; however many changes
// ask it inside one outermost level, it runs once, when that level commits.
void EcrireApresValidation(IBaseTrans* AGestionnaire, std::function<void()> AEcriture);

// A notification of a change, run as above; those kept run in the order the changes were
// made, after the write. A notification that raises once its level committed is journalled
// and the next ones run.
void NotifierApresValidation(IBaseTrans* AGestionnaire, std::function<void()> ANotification);

}  // namespace qv
