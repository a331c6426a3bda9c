// The diagnosed problems of the timetable: what a violation breaks, what a relaxation eases and
// what the calculator may be told not to apply (DiagAucun: no diagnostic). Stored as one byte.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

// Each name's position is its stored byte, starting from DiagAucun at 0, so a new diagnostic goes
// at the end with the last figure of the assertion raised to match. The assertion below pins three
// positions: a name inserted before DiagRecreation moves it from 20 to 21 and stops the build. It
// does not notice two neighbours exchanged between pinned names, such as DiagVoeuCours and
// DiagVoeuRessource, which would silently swap the meaning of bytes already stored.
// TypeDiagnostics indexes its bits by the same positions, so a renumbering changes the stored sets
// as well; values 0 to 65 need 66 bits, hence at least nine bytes.
QV_ENUMERATION(TypeDiagnostic, DiagAucun, DiagVoeuCours, DiagVoeuRessource, DiagRepartitionQuinzaine,
               DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
               DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceMatinOuSoirAB,
               DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
               DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ, DiagPlageHoraireGarantie,
               DiagDemiJourneeTravaillee, DiagSuccessionMatiere, DiagMatieresIncompatiblesJournee,
               DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir,
               DiagMatieresIncompatiblesDeuxJours, DiagRecreation, DiagMaximumHoraireMatiereJourneeAB,
               DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
               DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereJourneeQ,
               DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ,
               DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
               DiagIndisponibiliteSoupleCours, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
               DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir, DiagSitesIncompatiblesHeureTransition,
               DiagSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesNbTransitions, DiagDemiPensionPasDeService,
               DiagDemiPensionMaximaDepasses, DiagIndisponibiliteCours, DiagChoixSemaineCours,
               DiagIndisponibiliteDureRessource, DiagPicOccupation, DiagOccupeCoursPrioritaire, DiagOccupe,
               DiagOrdreHebdo, DiagOccupeVerrouilleDure, DiagProblemeSurSalle, DiagPeriodeCloturee,
               DiagIndisponibiliteEtablissement, DiagHorsGrille, DiagJoursEcourtesGarantis, DiagAbsenceRessource,
               DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
               DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1,
               DiagRemplacementHorsPriorite2, DiagJourFerie, DiagPresenceConseil, DiagEnchainementImposeJournee,
               DiagEnchainementImposeDemiJournee, DiagChangementSemaineGAEV)
static_assert(DiagRecreation == 20 && DiagIndisponibiliteSoupleClasse == 29 && DiagChangementSemaineGAEV == 65);

using TypeDiagnostics = TEnsemble<TypeDiagnostic>;

}  // namespace qv
