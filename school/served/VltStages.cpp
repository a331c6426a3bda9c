/*
 * Puts two relation-building passes into one upgrade step, which answers their summed counts.
 */
#include "school/served/VltStages.h"

#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/life/ConvertisseursStages.h"

namespace qv {

void InstallerMiseAJourStagesAvant11() {
  DefinirEtapeClientServeur(ECS_StagesEtMetaMatieres, [](const TypeVersion&, TNetBaseClientServeurVLT& ABase) -> Integer {
    // Held in a local because + leaves its operands' evaluation order open; this pass runs first.
    const Integer Liens = CreerRelationsProfesseurs(ABase.GetBaseXi(), ABase.GetConvertisseurs());
    return Liens + CompleterRelationsAvant11(ABase.GetBaseXi());
  });
}

}  // namespace qv
