/*
 * Checks and corrects the students' articles, first through a list of reference correctors, then
 * through four checks on blanks in names, the division name, simultaneous classes and the exit
 * date. A check's Tester leaves AErreur null when the article passes; otherwise the correcting
 * half acts on the record, calls the students' service or stops the check. State passes from one
 * to the other through the stored article, which is read again, and through the options, whose
 * Retester, stop flag and correction count steer the next round. The blank and suffix helpers are
 * shared by Tester and Reparer, so both agree on what a trimmed name is.
 */
#include "verify/tables/VerificateurDor_Eleve.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// Gives 0 when the base has no exit regime table.
Cardinal RegimeSortieParDefaut(TBaseXiDor& ABase) {
  const TXiRegimeSortie* T = ABase.Table<TXiRegimeSortie>();
  return T ? T->NumeroRegimeSortieParDefaut() : 0;
}

// A new initial login of the field's kind through the students' service.
class TCorrecteurAuthentifiantDEleve : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    // The corrector serves two fields, so the name of the field decides the kind of login; with
    // another field, or none, it leaves without an error and without calling the service.
    const String Champ = GetChamp() ? GetChamp()->FNomChamp : String();
    TypeGenreAuthentifiant Genre;
    if (Champ == u"NumeroAuthentifiant") Genre = GAut_Dorvan;
    else if (Champ == u"NumeroAuthentifiantENT") Genre = GAut_ENT;
    else return;
    const bool Fait = AppelGarde(&GetServiceEleve, [&](IServiceEleve& S) {
      S.AffecterAuthentifiantInitialDeGenre(ANumeroArticle, Genre);
    });
    // AErreur is filled on success as well: here it carries the outcome of the correction, not
    // just a failure.
    AErreur = NouvelleErreur(Format(u"%s (Table %s ArticleNumero %d)",
                                    {Fait ? u"Modification article effectuée" : u"Modification article impossible",
                                     FXi->ClasseObjet().NomClasse(), ANumeroArticle}));
  }
};

// The record is value-initialised before the read, so a read that writes nothing gives back a
// blank student instead of indeterminate values.
TypeEleve LireEleve(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeEleve E{};
  AXi->LireArticle(ANumero, &E);
  return E;
}

// Day and month are padded to two digits and the year is left as it is: 5 March 2024 gives
// "05/03/2024".
String DateCourte(TDateTime ADate) {
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  const auto Deux = [](Word V) { return V < 10 ? u"0" + IntToStr(V) : IntToStr(V); };
  return Deux(J) + u"/" + Deux(M) + u"/" + IntToStr(A);
}

}  // namespace

// The empty text is ruled out first because front() and back() need at least one character. Blanks
// inside the text do not count: "Jean Paul" passes, "Jean " does not.
bool ContientEspacesVerification(const String& ATexte) {
  return !ATexte.empty() && (ATexte.front() < 33 || ATexte.back() < 33);
}

String SupprimerEspacesVerification(const String& ATexte) {
  // The second loop stops at Debut, so a text made of blanks alone ends with both bounds at its
  // size and gives an empty string. For a space, "Léa" and a tab, the bounds become 1 and 4 and
  // three characters are kept.
  size_t Debut = 0, Fin = ATexte.size();
  while (Debut < Fin && ATexte[Debut] < 33) ++Debut;
  while (Fin > Debut && ATexte[Fin - 1] < 33) --Fin;
  return ATexte.substr(Debut, Fin - Debut);
}

String SuffixeLibreVerification(const std::function<bool(const String&)>& AEstPris) {
  // The empty suffix is tried first so that a name already free stays as it is. With "" and "_1"
  // taken, the result is "_2".
  if (!AEstPris(String())) return {};
  for (Integer I = 1; I <= 99; ++I) {
    const String S = u"_" + IntToStr(I);
    if (!AEstPris(S)) return S;
  }
  return u"_100";
}

std::span<const TCorrecteurReferenceDeclare> TVerificateurEleve_Base::CorrecteursReferences() const {
  // No entry deletes the student: a lost reference is emptied or replaced. The two login fields
  // share one corrector class, which tells them apart by the field's name, so renaming a field
  // here means changing it there too.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroCivilite"),
      Efface(u"InfoNaissance.NumeroVilleNaissance"),
      Efface(u"InfoNaissance.NumeroPaysNat"),
      Efface(u"InfoNaissance.NumeroPaysNaissance"),
      Efface(u"NumeroCoordonnees"),
      Efface(u"ScolariteActive.NumeroMEF"),
      Efface(u"ScolariteActive.NumeroRegimeEleve"),
      ParDefaut(u"ScolariteActive.NumeroRegimeSortie", &RegimeSortieParDefaut),
      Efface(u"ScolariteActive.NumeroStatutEleve"),
      Efface(u"ScolaritePrecedente.NumeroMEF"),
      Efface(u"ScolaritePrecedente.NumeroStatutEleve"),
      Efface(u"ScolaritePrecedente.NumeroEtablissement"),
      Efface(u"NumeroDefautEtablissementBase"),
      Efface(u"NumeroDernierEtablissement"),
      Efface(u"NumeroProvenance"),
      Efface(u"NumeroMotifDeSortie"),
      Efface(u"NumeroExamenScolaire"),
      Efface(u"NumeroDossierMedical"),
      Propre(u"NumeroAuthentifiant", &CreerCorrecteur<TCorrecteurAuthentifiantDEleve>),
      Propre(u"NumeroAuthentifiantENT", &CreerCorrecteur<TCorrecteurAuthentifiantDEleve>),
      Efface(u"NumeroAuthentifiantCAS"),
      Efface(u"NumeroCompagnieAssurance"),
      Efface(u"NumeroEleveGEP"),
      Efface(u"NumeroDozeZod"),
  };
  return cCorrecteurs;
}

void TVerificateurEleve::AjouterVerificateurs() {
  // The base call comes first to put the reference correctors ahead of the checks added here.
  TVerificateurEleve_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurNomPrenomEleveSansTrim>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDivisionGEPDEleve>());
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDEleve>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDateSortieEtabDEleve>());
}

// ---------------------------------------------------------------------------------------------

void TVerificateurNomPrenomEleveSansTrim::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeEleve E = LireEleve(XiObj(), ANumero);
  if (!ContientEspacesVerification(E.Nom) && !ContientEspacesVerification(E.Prenom)) return;
  // The cast relies on this check being added only by the verifier of TXiEleve.
  const auto* Eleves = static_cast<const TXiEleve*>(XiObj());
  // The search does not decide whether there is a fault, since the blanks are one already; it only
  // chooses between the two messages.
  const bool Existe = Eleves->ChercherParNomPrenomNaissance(SupprimerEspacesVerification(E.Nom),
                                                           SupprimerEspacesVerification(E.Prenom), E.InfoNaissance.Date) != 0;
  AErreur = NouvelleErreur(Existe ? u"L'élève numéro " + IntToStr(ANumero) + u" existe déjà sans espace"
                                  : u"Le nom ou prénom de l'élève numéro " + IntToStr(ANumero) + u" contient des espaces");
}

String TVerificateurNomPrenomEleveSansTrim::Reparer(Cardinal ANumero) {
  TypeEleve E = LireEleve(XiObj(), ANumero);
  const String Nom = SupprimerEspacesVerification(E.Nom), Prenom = SupprimerEspacesVerification(E.Prenom);
  const auto* Eleves = static_cast<const TXiEleve*>(XiObj());
  // Both names are tried with the same suffix, together with the birth date. If "Durand", "Léa" is
  // taken for that date, the trimmed student becomes "Durand_1", "Léa_1".
  const String Suffixe = SuffixeLibreVerification([&](const String& S) {
    return Eleves->ChercherParNomPrenomNaissance(Nom + S, Prenom + S, E.InfoNaissance.Date) != 0;
  });
  E.Nom = Nom + Suffixe;
  E.Prenom = Prenom + Suffixe;
  // The whole record goes to the service, with the two names changed and the other fields as they
  // were read.
  AppelGarde(&GetServiceEleve, [&](IServiceEleve& S) { S.ModifierSurModele(ANumero, E, false, false); });
  return u"Correction nom et prénom de l'élève numéro " + IntToStr(ANumero);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurDivisionGEPDEleve::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeEleve E = LireEleve(XiObj(), ANumero);
  // A student without a division name has nothing to check; this is also what lets the article
  // pass once CorrigerArticle has emptied the name.
  if (E.NomDivisionGEP.empty()) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiDivisionGEP* Divisions = Base ? Base->Table<TXiDivisionGEP>() : nullptr;
  if (!Divisions || Divisions->ChercherParNomEtPartie(E.NomDivisionGEP, false) == 0)
    AErreur = NouvelleErreur(u"NomDivisionGEP incorrect pour l'élève numéro " + IntToStr(ANumero));
}

// AArticle must point to a TypeEleve, the record of this table, as the cast cannot check it. Only
// the record in memory is changed here.
void TVerificateurDivisionGEPDEleve::CorrigerArticle(void* AArticle) { static_cast<TypeEleve*>(AArticle)->NomDivisionGEP.clear(); }

// ---------------------------------------------------------------------------------------------

void TVerificateurClasseDEleve::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  TXiRelationRessourceEleve* Relations = Base ? Base->Table<TXiRelationRessourceEleve>() : nullptr;
  if (!Relations) return;
  std::vector<TypeRelationRessourceEleve> Classes;
  // Numeros and Classes run in parallel, one index standing for one relation. The sorts below
  // therefore move indices and leave both vectors in place.
  std::vector<Cardinal> Numeros;
  for (Cardinal N : Relations->NumerosRelationsDElevePourGenre(Classe, ANumero)) {
    Numeros.push_back(N);
    Classes.push_back(Relations->Lire(N));
  }
  std::vector<size_t> Ordre(Classes.size());
  for (size_t I = 0; I < Ordre.size(); ++I) Ordre[I] = I;
  // Sorted by end date, neighbours are enough to reveal whether an overlap exists: if an earlier
  // membership reaches the start of a later one, the membership just before that one, ending no
  // sooner, reaches it too. The resource number settles equal ends.
  std::sort(Ordre.begin(), Ordre.end(), [&](size_t A, size_t B) {
    if (Classes[A].DateFin != Classes[B].DateFin) return Classes[A].DateFin < Classes[B].DateFin;
    return Classes[A].NumeroRessource < Classes[B].NumeroRessource;
  });
  std::vector<bool> Marque(Classes.size(), false);
  // Dates are inclusive: memberships over days 1 to 10 and 10 to 20 are both marked, 1 to 10 and
  // 11 to 20 are not. With fewer than two memberships the loop does not run and nothing is
  // reported.
  for (size_t I = 1; I < Ordre.size(); ++I)
    if (!(Classes[Ordre[I - 1]].DateFin < Classes[Ordre[I]].DateDebut)) Marque[Ordre[I - 1]] = Marque[Ordre[I]] = true;
  if (std::find(Marque.begin(), Marque.end(), true) == Marque.end()) return;
  std::vector<size_t> Marques;
  for (size_t I = 0; I < Classes.size(); ++I)
    if (Marque[I]) Marques.push_back(I);
  // Marque follows the original positions, not the date order; the marked ones are then listed by
  // relation number.
  std::sort(Marques.begin(), Marques.end(), [&](size_t A, size_t B) { return Numeros[A] < Numeros[B]; });
  const TypeEleve E = LireEleve(XiObj(), ANumero);
  String Texte = u"L'élève " + E.Nom + u" " + E.Prenom + u" est dans plusieurs classes à la même date : ";
  const TXiClasse* TableClasses = Base->Table<TXiClasse>();
  for (size_t I : Marques) {
    const TypeRelationRessourceEleve& R = Classes[I];
    // A class that no longer exists gives an empty name, and its relation is still listed.
    const String NomClasse = TableClasses && TableClasses->ArticleExiste(R.NumeroRessource)
                                 ? TableClasses->Lire(R.NumeroRessource).Nom
                                 : String();
    // Each turn adds a line to the text so far, which is passed as an argument so that a student's
    // name is not taken as part of the format.
    Texte = Format(u"%s %s Relation %d : %s - %s -> %s",
                   {Texte, u"\r\n", Numeros[I], DateCourte(R.DateDebut), DateCourte(R.DateFin), NomClasse});
  }
  GenerationErreurStandard(Texte, ANumero, AErreur);
}

void TVerificateurClasseDEleve::Corriger(Cardinal, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  // Nothing here can tell which class is the right one, so the correction only raises the stop
  // flag.
  AErreur = nullptr;
  AOptions.SetArret(true);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurDateSortieEtabDEleve::DerniereClasse(Cardinal ANumero, TDateTime& AFin, Cardinal& AClasse) const {
  // Both results are zeroed before the early return. Tester then sees no end and no class, a pair
  // that raises no error.
  AFin = 0;
  AClasse = 0;
  TBaseXiDor* Base = GetBaseXiDor();
  TXiRelationRessourceEleve* Relations = Base ? Base->Table<TXiRelationRessourceEleve>() : nullptr;
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  if (!Relations || !Annee) return;
  for (Cardinal N : Relations->NumerosRelationsDElevePourGenreSurPeriode(Classe, ANumero, Annee->GetPremiereDate(),
                                                                         Annee->GetDerniereDate())) {
    const TypeRelationRessourceEleve R = Relations->Lire(N);
    AFin = std::max(AFin, R.DateFin);
  }
  // When the base's queries are of another type, the class stays 0 and only the end date counts in
  // Tester.
  if (const auto* Requetes = dynamic_cast<const TRequetesEleveVlt*>(Base->RequetesEleve()))
    AClasse = Requetes->GetClasseDeLEleve(ANumero);
}

void TVerificateurDateSortieEtabDEleve::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Tested before the read, because a blank record would look like a student without an exit date
  // and could pass.
  if (!XiObj()->ArticleExiste(ANumero)) {
    GenerationErreurStandard(u"Article inexistant", ANumero, AErreur);
    return;
  }
  const TypeEleve E = LireEleve(XiObj(), ANumero);
  if (!(E.DateSortieEtablissement > 0)) return;
  TDateTime Fin = 0;
  Cardinal ClasseEleve = 0;
  DerniereClasse(ANumero, Fin, ClasseEleve);
  // Two cases fail: a current class with no membership end found over the year, or an exit before
  // the latest end. With an end at day 100, an exit at 99 fails, while 100 or later passes.
  if ((Fin == 0 && ClasseEleve != 0) || E.DateSortieEtablissement < Fin)
    GenerationErreurStandard(
        Format(u"La date de sortie de l'établissement de l'élève %s (%s) est différente de celle de sortie de la "
               u"dernière classe de l'élève (%s).",
               {E.Nom + u" " + E.Prenom, DateCourte(E.DateSortieEtablissement), DateCourte(Fin)}),
        ANumero, AErreur);
}

// The first round hands the stored exit date to the service and asks for a new test; if the fault
// is still there, the next call finds NombreCorrections above 1 and stops, which keeps the two
// from looping.
void TVerificateurDateSortieEtabDEleve::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The fault left in place ends the check on the article.
  if (AOptions.NombreCorrections > 1) {
    AOptions.SetArret(true);
    return;
  }
  const TypeEleve E = LireEleve(XiObj(), ANumero);
  String Message;
  TBaseXiDor* Base = GetBaseXiDor();
  TRef<ITransactionBase> Niveau;
  try {
    // The service is obtained before the transaction starts, so its absence reaches the handler
    // with Niveau still empty and nothing to cancel.
    const TRef<IServiceEleve> S = Base ? GetServiceEleve(Base->Services()) : TRef<IServiceEleve>();
    if (!S) throw Exception(u"Service des élèves absent");
    // Its own level: a refusal leaves nothing half-done.
    Niveau = Base->DebuterTransaction(cModeTransactionNormal);
    S->ModifierDateSortieEtablissement(ANumero, E.DateSortieEtablissement, true);
    // Niveau is emptied before Valider runs, so if the validation throws, the handler does not
    // cancel a level already handed over for validation.
    std::exchange(Niveau, {})->Valider();
    Message = Format(u"date de sortie de classe corriée pour l'élève %s", {E.Nom + u" " + E.Prenom});
  } catch (const Exception& X) {
    if (Niveau) Niveau->Annuler();
    Message = X.Message();
  }
  // Success and refusal both end here, each with its own message, and both ask for a retest.
  GenerationErreurStandard(Message, ANumero, AErreur);
  AOptions.Retester = true;
}

QV_VERIFICATEUR_TABLE(TVerificateurEleve, TXiEleve)

}  // namespace qv
