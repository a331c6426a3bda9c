// The corrections run once the served school base is loaded and brought to the program's
// version, before it is used: 31 steps in a fixed order, each run only when one of its parts'
// conditions holds for the base just read:
//   - the version the file was read at (the origin version) is older than a threshold, given
//     with exactly its numbers (four, or one: 12, so that any 11.x is older and 12.0 is not);
//   - the base is converting (state bit EB_Conversion, kept by the served base for this load);
//   - the base is not being read (state bit EB_Lecture clear);
//   - always.
// The work of each step belongs to the domain of its tables, which installs it
// (DefinirEtapeCorrection); a step with no work installed does nothing. Step 25 is this unit's
// own: the login records and addresses that nothing references, in a base older than 12, are
// deleted through their services. Step 29's work is in place from the start (replaceable): the
// selection of the teachers' absence statistics reset over the loaded base
// (CriteresStatAbsProf.h).
//
//   DefinirEtapeCorrection(ECC_Punitions, [](const TypeVersion& V, TNetBase& B, Cardinal AParties) {
//     if (AParties & 1) ...;  // older than 9.0.0.8
//     if (AParties & 2) ...;  // converting
//   });
#pragma once

#include <functional>
#include <vector>

#include "core/objets/InfoType.h"
#include "core/objets/Version.h"
#include "store/NetBase.h"

namespace qv {

// The steps in their order (step 1 first).
QV_ENUMERATION(TypeEtapeCorrection,
               ECC_AttestationsBulletins,         //  1 older than 10.0.0.8
               ECC_MetaMatieres,                  //  2 converting; older than 11.0.1.0
               ECC_Classes,                       //  3 converting; older than 9.0.0.9, 9.0.0.16, 11.0.0.4
               ECC_ElevesEtHistorique,            //  4 older than 9.0.0.16, 10.0.1.0, 12.0.0.1 or converting; converting
               ECC_PeriodesDesClasses,            //  5 converting
               ECC_RelationsRessourceEleve,       //  6 converting
               ECC_PeriodesDesClassesSuite,       //  7 converting
               ECC_TablesProduit,                 //  8 converting
               ECC_Eleves,                        //  9 always
               ECC_ServicesEnseignement,          // 10 older than the program (thresholds of its own)
               ECC_Devoirs,                       // 11 converting
               ECC_Periodes,                      // 12 always; converting
               ECC_PeriodesSuite,                 // 13 converting
               ECC_LiensPeriodesClasses,          // 14 converting
               ECC_LiensClassesSansPeriode,       // 15 converting
               ECC_DureesDispenses,               // 16 older than 11.0.0.12 or converting
               ECC_TablesProduitSuite,            // 17 converting
               ECC_SuiviAbsencesRetards,          // 18 always (a state test of its own)
               ECC_MotifsAbsence,                 // 19 older than 9.0.0.11
               ECC_ParcoursTableProduit,          // 20 older than 10.0.0.8
               ECC_Punitions,                     // 21 older than 9.0.0.8; converting
               ECC_Sanctions,                     // 22 older than 9.0.0.9; older than 11.0.0.9
               ECC_TablesProduitTroisieme,        // 23 converting
               ECC_TablesProduitQuatrieme,        // 24 converting
               ECC_OrphelinsAuthentifiantsCoordonnees,  // 25 older than 12
               ECC_CriteresExtraction,            // 26 not reading
               ECC_CriteresExtractionSecond,      // 27 not reading
               ECC_CriteresSanctions,             // 28 always
               ECC_CriteresSelection,             // 29 always
               ECC_CriteresAppelsNonFaits,        // 30 always
               ECC_CriteresDerniers)              // 31 always

// The work of a step: the origin version, the database object, and its parts whose condition
// holds (bit 0 the first part; never 0).
using TEtapeCorrection = std::function<void(const TypeVersion& AVersionOrigine, TNetBase& ABase, Cardinal AParties)>;
// Installs the work of a step (an empty one removes it); step 25's is this unit's and cannot
// be replaced (ignored).
void DefinirEtapeCorrection(TypeEtapeCorrection AEtape, TEtapeCorrection ATravail);

struct TypeEtapeApplicable {
  TypeEtapeCorrection Etape;
  Cardinal Parties;
  friend bool operator==(const TypeEtapeApplicable&, const TypeEtapeApplicable&) = default;
};
// The steps that run, in order, for a base read at AVersionOrigine by a program of version
// AVersionProgramme, with the state bits AEtats.
std::vector<TypeEtapeApplicable> EtapesCorrectionApplicables(const TypeVersion& AVersionOrigine,
                                                             const TypeVersion& AVersionProgramme, Cardinal AEtats);

// Runs the steps that apply to ABase (its program version and state bits as they stand, the
// converting state added when the opening forced the corrections for this load, which spends
// the option); an exception of a step's work goes through.
void CorrigerApresChargement(const TypeVersion& AVersionOrigine, TNetBase& ABase);

// Step 25: for a base older than 12, every login record, then every address, that nothing
// references is deleted through its service (IServicesConversionNet), in ascending numbers; a
// deletion that fails is left and the next goes on. Nothing when no service is published.
void SupprimerOrphelinsAuthentifiantsCoordonnees(const TypeVersion& AVersionOrigine, TNetBase& ABase);

// Each article of ATable (none: nothing) that nothing references, deleted through ASupprimer in
// ascending numbers; a refusal is journalled under ALieu and the next article goes on.
void SupprimerArticlesNonReferences(TXiClientServeur_* ATable, const std::function<void(Cardinal)>& ASupprimer,
                                    const String& ALieu);

}  // namespace qv
