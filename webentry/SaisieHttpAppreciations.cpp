/*
 * Writes a teacher's appraisals for one grading period: first the optional general text of the
 * class, then each pupil's appraisals and ECTS credits. The period is read once and shared by both
 * parts, while class and service are read again for each pupil, so one request can mix them. The
 * rows of the pupils are left to the inherited TraiterAppreciation and TraiterECTS.
 */
#include "webentry/SaisieHttpAppreciations.h"

#include "school/services/assessment/AppelsGardesEvaluation.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
// The rank of a service's general appraisal of the class.
constexpr Cardinal CRangGenerale = 9;
}  // namespace

void TSaisieHttpAppreciations::TraiterAppreciations(const TypeParametresHttpSaisie& P) {
  const TNoeudXml& Racine = P.NoeudParametres;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const Cardinal Periode = NumeroVerifie(*FXmlDonnee->FPeriodeNotation, Racine, u"Periode");
  String Generale;
  // An absent text and an empty one differ: absent, the block is skipped and the stored appraisal
  // stays; empty, an existing row is deleted.
  if (U.GetString(Generale, Racine, u"AppreciationGenerale")) {
    const Cardinal Classe = NumeroVerifie(*FXmlDonnee->FClasse, Racine, u"Classe");
    const Cardinal Service = NumeroVerifie(*FXmlDonnee->FService, Racine, u"Service");
    VerifierProfesseurDuService(P, Service);
    // Pupil 0 in the key marks the row as the class's own.
    const Cardinal Ligne = FBaseXi->Table<TXiAppreciation>()->GetNumeroAppreciation(0, Classe, Service, Periode, CRangGenerale);
    if (Ligne == 0)
      CreerAppreciation(0, Classe, Service, CRangGenerale, Periode, Generale);
    else if (!Generale.empty())
      ModifierAppreciationIntitule(Ligne, Generale);
    else
      SupprimerAppreciation(Ligne);
  }
  for (const TNoeudXml& E : ElementsVerifies(Racine, u"Eleve")) {
    const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, E, u"", true);
    const Cardinal Service = NumeroVerifie(*FXmlDonnee->FService, E, u"Service");
    const Cardinal Classe = NumeroVerifie(*FXmlDonnee->FClasse, E, u"Classe");
    const std::vector<TNoeudXml> Appreciations = ElementsVerifies(E, u"Appreciation");
    // Closure depends on the pupil's class, so one pupil can be skipped while the next is still
    // treated.
    if (EstCloture(Classe, Periode)) continue;
    if (Service != 0) VerifierProfesseurDuService(P, Service);
    for (const TNoeudXml& A : Appreciations) TraiterAppreciation(P, A, Eleve, Periode, Service, Classe);
    TraiterECTS(E, Eleve, Service, Periode);
  }
}

}  // namespace qv
