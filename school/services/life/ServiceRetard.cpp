/*
 * Keeps a lateness and what depends on it in step. Both creations store the record and its
 * follow-up in one transaction. Creer and ModifierMotifRetard derive the letter template from the
 * reason, then the due date from that template, while Modifier and ModifierPourPublipostage take
 * the caller's values. Supprimer is the one way out, also for the calendar clean-up, so dossier
 * elements and follow-ups go with the record.
 */
#include "school/services/life/ServiceRetard.h"

#include "school/services/life/BaseDorSuivi.h"
#include "school/services/life/DossiersDElement.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ElementsAbsence.h"
#include "school/services/life/SuivisDElements.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// A new lateness's follow-up, in the creation's level: a failure undoes the lateness too.
void SuivreRetard(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, Cardinal ANumeroRetard) {
  // Number 0 gets no follow-up, so both creations pass on the number they obtained without testing
  // it.
  if (ANumeroRetard != 0) CreerSuiviDElement(AListe, ABase, GAR_Retard, ANumeroRetard);
}

}  // namespace

void TServiceRetard::CreerSurModele(const TypeRetard& ARetard, Cardinal& ANumeroCree) {
  // Zeroed first and set as the last step of the transaction, so a check or follow-up that raises
  // leaves the caller with 0, not the number of an undone record.
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    const Cardinal N = CreerArticleSurModele(FTable, ARetard);
    SuivreRetard(ListeProxies(), BaseXi(), N);
    ANumeroCree = N;
  });
}

void TServiceRetard::Creer(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                           Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
    VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur);
    VerifierReference<TXiMotifRetard>(BaseXi(), ANumeroMotif);
    const Cardinal N = CreerArticleVide(FTable, [&](TypeRetard& R) {
      R.NumeroEleve = ANumeroEleve;
      R.Place = APlace;
      R.NumeroMotif = ANumeroMotif;
      if (ANumeroMotif != 0) {
        const TypeMotifRetard Motif = TableDeBase<TXiMotifRetard>(BaseXi())->Lire(ANumeroMotif);
        R.NumeroLettreType = Motif.NumeroLettreType;
        // For a pupil who cannot be reached by text message, the field keeps the value of the
        // empty record.
        if (EleveJoignableParSMS(BaseXi(), ANumeroEleve)) R.NumeroSMSType = Motif.NumeroSMSType;
      } else {
        AppliquerModelesDeMotifInconnu(BaseXi(), true, ANumeroEleve, R.NumeroLettreType, R.NumeroSMSType);
      }
      // Must come after both branches, since the date is computed from the letter template they
      // chose.
      R.DateEcheance = DateEcheanceDeLettre(R.NumeroLettreType);
      R.Duree = ADuree;
      R.NumeroProfesseur = ANumeroProfesseur;
    });
    SuivreRetard(ListeProxies(), BaseXi(), N);
    ANumeroCree = N;
  });
}

void TServiceRetard::Modifier(Cardinal ANumeroRetard, const TypeRetard& ARetard) {
  // Nothing is derived from the reason here: the templates and due date are those of ARetard.
  ModifierSurModeleGardantIdent(FTable, ANumeroRetard, ARetard);
}

// The text-message template stays as it was.
void TServiceRetard::ModifierMotifRetard(Cardinal ANumeroRetard, Cardinal ANumeroMotif) {
  VerifierReference<TXiMotifRetard>(BaseXi(), ANumeroMotif);
  ModifierArticleExistant(FTable, ANumeroRetard, [&](TypeRetard& R) {
    R.NumeroMotif = ANumeroMotif;
    if (ANumeroMotif != 0) {
      R.NumeroLettreType = TableDeBase<TXiMotifRetard>(BaseXi())->Lire(ANumeroMotif).NumeroLettreType;
    } else {
      // The helper writes both templates; this local copy receives the text-message one and is
      // dropped, so the record's own stays untouched.
      Cardinal SMSType = R.NumeroSMSType;
      AppliquerModelesDeMotifInconnu(BaseXi(), true, R.NumeroEleve, R.NumeroLettreType, SMSType);
    }
    // Replaces any date set earlier through ModifierPourPublipostage.
    R.DateEcheance = DateEcheanceDeLettre(R.NumeroLettreType);
  });
}

void TServiceRetard::ModifierPourPublipostage(Cardinal ANumeroRetard, Cardinal ANumeroLettreType,
                                              TDateTime ADateEcheance, Boolean AEnvoyerLettre) {
  VerifierReference<TXiLettreType>(BaseXi(), ANumeroLettreType);
  ModifierArticleExistant(FTable, ANumeroRetard, [&](TypeRetard& R) {
    R.NumeroLettreType = ANumeroLettreType;
    R.DateEcheance = ADateEcheance;
    R.EnvoyerLettre = AEnvoyerLettre;
  });
}

// Each lateness whose place lies on no worked day (outside the year, a closed weekday, a
// holiday), in number order, deleted with what names it; a failure undoes the whole call.
void TServiceRetard::ConvertirSuivantJoursOuvresEtFeries() {
  const TRequetesPlaces* Places = BaseDor(BaseXi()).Requetes<TRequetesPlaces>();
  for (const Cardinal N : FTable->ListeNumeros()) {
    // The numbers are listed before the loop, so a record may be gone when its turn comes.
    if (!FTable->ArticleExiste(N)) continue;
    const Cardinal Place = FTable->Lire(N).Place;
    // The range test must come first: a place above the largest Integer would not survive the
    // conversion. Such a place counts as not worked, and its lateness is deleted.
    if (Place > Cardinal(std::numeric_limits<Integer>::max()) || !Places->EstJourTravailleDePlace(Integer(Place)))
      Supprimer(N);
  }
}

void TServiceRetard::Supprimer(Cardinal ANumeroRetard) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroRetard, false, [&] {
    // Each side names the lateness by its own kind constant, GE_Retard for dossier elements and
    // GAR_Retard for follow-ups; they are not interchangeable.
    SupprimerElementsDossierCitant(ListeProxies(), BaseXi(), ANumeroRetard, GE_Retard);
    SupprimerSuivisDElement(ListeProxies(), BaseXi(), GAR_Retard, ANumeroRetard);
  });
}

QV_SERVICE_LOCAL(TServiceRetard)

}  // namespace qv
