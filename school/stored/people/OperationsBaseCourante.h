// What the server's file services ask of the school bases without depending on the school
// tables' headers: the identifier of a loaded base, and the recording of a conversion in the
// base journal of the current base.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"
#include "core/objets/Version.h"

namespace qv {

class TBaseXiVlt;

// The identifier (property block) of the school base that the process-wide list of bases holds
// at that rank; ERangeError when the rank is outside 0 to 3 or holds no base.
Cardinal IdentificateurBaseDeRang(Integer ARang);

// The calendar year of the first day of the school base's year (its year parameters).
Integer AnneeDebutAnneeScolaire(TBaseXiVlt* ABaseXi);

// Records the operation IBO_Conversion with AVersion as the entry's base version in the base
// journal of the current base; false when the journal refuses it. The base journal's service is
// above this layer: the recording goes through a replaceable hook, which the program sets to that
// service (InstallerEnregistrementConversionsBase); by default a recorder that keeps each call
// ("IBO_Conversion 20.0.0.3") in ConversionsBaseEnregistrees().
bool EnregistrerConversionBaseCourante(const TypeVersion& AVersion);
using TEnregistrementConversionBase = std::function<bool(const TypeVersion&)>;
// Answers the hook it replaces; an empty one restores the stand-in.
TEnregistrementConversionBase DefinirEnregistrementConversionBase(TEnregistrementConversionBase AEnregistrement);
std::vector<String>& ConversionsBaseEnregistrees();

}  // namespace qv
