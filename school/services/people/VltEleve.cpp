/*
 * Reads and changes the students of the current school base, either the one under the table's
 * cursor or one given by number. The lookups go straight to the tables, and many answer 0, false
 * or an empty value when something is missing, whereas the TEleve reads built on LireEleve raise
 * for an unknown student. Record fields are changed through guarded service calls; the extraction
 * and export flags are written through the cursor, which the operations on other students save and
 * restore. After a load, TraitementApresChargementBaseEleves applies the corrections selected by
 * the bits of AParties.
 */
#include "school/services/people/VltEleve.h"

#include <algorithm>
#include <utility>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltRelationEleveResponsable.h"
#include "school/services/people/VltResponsable.h"
#include "school/services/teaching/VltService.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/stored/people/NetTableDor_Eleve.h"
#include "school/tables/people/RequetesVisu_Eleve.h"
#include "school/tables/assessment/Requetes_CompetenceEleve.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "store/NetBase.h"
#include "store/NetXi.h"

namespace qv {

namespace {

TXiEleve* TableEleves(Integer ABase = -1) { return TableCourante<TXiEleve>(ABase); }

// The student's record; EExceptionArticleInexistant for an unknown one.
TypeEleve LireEleve(Cardinal ANumero) {
  TXiEleve* T = TableEleves();
  // A missing base is reported like an unknown student, so the callers have one kind of failure to
  // expect.
  if (!T) throw EExceptionArticleInexistant(nullptr, ANumero);
  return T->Lire(ANumero);
}

// The current student's flag, written back as that article.
bool ModifierDrapeauEleveCourant(Boolean TypeEleve::*AChamp, bool AValeur) {
  // The pointer to member lets one function serve the different flags. The value is converted
  // because the fields are of type Boolean, not bool.
  return ModifierChampCourant(TableEleves(), AChamp, Boolean(AValeur));
}

TRequetesEleveVlt* RequetesEleve() {
  TBaseXiDor* B = BaseXiDorHelpers();
  return B ? B->Requetes<TRequetesEleveVlt>() : nullptr;
}

}  // namespace

Cardinal EleveCourant() {
  TXiEleve* T = TableEleves();
  // 0 stands both for no base and for no current student; the functions below test it before they
  // use the cursor's content.
  return T ? T->Courant().NumeroArticleCourant() : 0;
}

namespace {

// The current student's class at the date; 0 without base, student or class.
Cardinal ClasseEleveCourantALaDate(TDateTime ADate) {
  TRequetesEleveVlt* R = RequetesEleve();
  const Cardinal E = EleveCourant();
  return R && E != 0 ? R->GetClasseDeLEleveALaDate(E, ADate) : 0;
}

}  // namespace

Cardinal ClasseDeLElevePourLAnnee(Cardinal ANumero) {
  TRequetesEleveVlt* R = RequetesEleve();
  return R && ANumero != 0 ? R->GetClasseDeLEleve(ANumero) : 0;
}

String StrIdentiteEleveCourant() {
  TXiEleve* T = TableEleves();
  // The cursor's buffer can be read even when no student is current, so the number is tested first
  // to avoid showing a stale or blank identity.
  return T && EleveCourant() != 0 ? TRequetesVisuEleve::StrEleve(T->Courant().Contenu, MNP_Nom_PremierPrenomFormatte)
                                  : String();
}

String StrClasseEleveCourantALaDate(TDateTime ADate) {
  TXiClasse* Classes = TableCourante<TXiClasse>();
  TypeClasse K;
  // The name is taken from K only after LireArticle has answered true, so a class that cannot be
  // read gives an empty text.
  return Classes && Classes->LireArticle(ClasseEleveCourantALaDate(ADate), K) ? K.Nom : String();
}

String StrGroupesEleveCourantALaDate(const String& ASeparateur, TDateTime ADate) {
  // This local hides the name used for the kind of resource, which is why the calls below write
  // qv::Classe.
  const Cardinal Classe = ClasseEleveCourantALaDate(ADate);
  TXiRelationRessourceEleve* Relations = TableCourante<TXiRelationRessourceEleve>();
  TXiGroupe* Groupes = TableCourante<TXiGroupe>();
  TParametresAnnee* Annee = BaseXiDorHelpers()->Parametres<TParametresAnnee>();
  if (Classe == 0 || !Relations || !Groupes || !Annee) return {};
  const Cardinal E = EleveCourant();
  // His membership of the class at the date, bounded by the school year.
  const TypeRelationRessourceEleve L =
      Relations->Lire(Relations->DerniereRelationDeRessourceEtEleveSurPeriode(E, qv::Classe, Classe, ADate, ADate));
  // Keeps the part of the class membership that falls within the school year: the later of the two
  // starts and the earlier of the two ends. A membership from 1 October with a far end date, in a
  // year from 1 September to 30 June, gives 1 October to 30 June.
  const TDateTime Debut = std::max(L.DateDebut, Annee->GetPremiereDate()), Fin = std::min(L.DateFin, Annee->GetDerniereDate());
  // R needs no test here: a non-zero Classe was obtained through the same requests object, so it
  // exists.
  TRequetesEleveVlt* R = RequetesEleve();
  String Texte;
  const TypeEnsembleCardinal Ensemble = Relations->RessourcesDElevePourGenreSurPeriode(qv::Groupe, E, Debut, Fin);
  for (Integer I = 0; I < Ensemble.Count(); ++I) {
    const Cardinal G = Ensemble.GetElement(I);
    // The set covers the whole period, while the text is about one date. A group the student left
    // in December is in the set but is skipped for a date in March.
    if (!R->EstEleveDuGroupeALaDate(E, G, ADate)) continue;
    // The separator is added before a name once the text has begun, so skipped groups leave no
    // stray separator at either end.
    if (!Texte.empty()) Texte += ASeparateur;
    Texte += Groupes->Lire(G).NomVELTRAC;
  }
  return Texte;
}

String StrRegimeEleveCourant(bool ASansInternat, bool AEntreParentheses) {
  TXiEleve* T = TableEleves();
  TXiRegimeEleve* Regimes = TableCourante<TXiRegimeEleve>();
  TypeRegimeEleve Regime;
  // The regime is that of the active schooling in the cursor's record, read only once a student is
  // known to be current.
  if (!T || !Regimes || EleveCourant() == 0 ||
      !Regimes->LireArticle(T->Courant().Contenu.ScolariteActive.NumeroRegimeEleve, Regime))
    return {};
  String Libelle = Regime.LibelleLong;
  // Compares the first seven letters in capitals, so both "Interne" and "interne externé" are
  // blanked, while "Externe" and "Demi-pensionnaire" stay.
  if (ASansInternat && MajusculesFr(StringView(Libelle).substr(0, 7)) == u"INTERNE") Libelle.clear();
  // A label blanked above stays empty, without a bare pair of parentheses.
  return AEntreParentheses && !Libelle.empty() ? u"(" + Libelle + u")" : Libelle;
}

// --- TEleve

Cardinal TEleve::GetArticleNumero(Integer A_IBase, const TypeEleve& AEleve) {
  TXiEleve* T = TableEleves(A_IBase);
  if (!T) return 0;
  TypeEleve LCle{};
  LCle.Nom = AEleve.Nom;
  LCle.Prenom = AEleve.Prenom;
  LCle.InfoNaissance.Date = AEleve.InfoNaissance.Date;
  TypeParcoursXi P;
  // The 3 matches the three key fields filled just above, name, first name and birth date; a key
  // with another number of fields needs this count changed too.
  T->InitialiserParcoursSurCle(T->FIndexNomPrenomNaissance, LCle, 3, P);
  if (!T->Suivant(P)) return 0;
  // The index compares names without case: the answer must be the same text.
  const TypeEleve& L = T->ArticleParcours(P)->FContenu;
  // With "MARTIN" stored and "Martin" asked, the index can lead to the entry but this comparison
  // rejects it and the answer is 0.
  return L.Nom == AEleve.Nom && L.Prenom == AEleve.Prenom && L.InfoNaissance.Date == AEleve.InfoNaissance.Date
             ? P.FNumero
             : 0;
}

// Tests for blankness alone: a text of spaces is refused and any other passes, without a look at
// its length or form.
bool TEleve::IneValid(const String& AIne) { return !Trim(AIne).empty(); }

// The result keeps the order of AEleves, and a number given twice can appear twice. One unknown
// number raises from LireEleve, and no partial list is returned.
TCardinalDynArray TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale(const TCardinalDynArray& AEleves) {
  TCardinalDynArray R;
  for (Cardinal N : AEleves)
    if (LireEleve(N).OptionLangueRegionaleA2) R.push_back(N);
  return R;
}

String TEleve::StrNomEtPrenom(Cardinal ANumero) {
  const TypeEleve E = LireEleve(ANumero);
  // The space is added unconditionally, so a student with no first name gets his name followed by
  // a space.
  return E.Nom + u" " + E.Prenom;
}

String TEleve::StrOptionLangueRegionaleActive(Cardinal ANumero) {
  return LireEleve(ANumero).OptionLangueRegionaleA2 ? u"O" : u"N";
}

TCardinalDynArray TEleve::ListeElevesDuServiceNumero(Cardinal ANumeroService,
                                                     const TypePeriodeNotationCalcul& APeriodeNotationCalcul) {
  TXiService* Services = TableCourante<TXiService>();
  TXiRelationRessourceEleve* Relations = TableCourante<TXiRelationRessourceEleve>();
  TypeService S{};
  // No service number, or one that cannot be read, gives an empty list and not an exception.
  if (!Services || !Relations || ANumeroService == 0 || !Services->LireArticle(ANumeroService, S)) return {};
  const TDateTime Debut = APeriodeNotationCalcul.DateDebutNotation, Fin = APeriodeNotationCalcul.DateFinNotation;
  // A service without a group is followed by its whole class over the notation period.
  if (S.NumeroGroupe == 0) return Relations->ElevesDeRessourceSurPeriode(S.NumeroClasse, Classe, Debut, Fin).GetTableau();
  TCardinalDynArray R;
  // With a group and a class, the group's students are kept if they also belong to the class
  // during the period: from a group of 4, 7 and 9 and a class holding 4 and 9, the result is 4 and
  // 9. With class 0, the group is taken whole.
  for (Cardinal E : Relations->ElevesDeRessourceSurPeriode(S.NumeroGroupe, Groupe, Debut, Fin).GetTableau())
    if (S.NumeroClasse == 0 || Relations->EleveEstDansRessourceSurPeriode(E, Classe, S.NumeroClasse, Debut, Fin))
      R.push_back(E);
  return R;
}

TCardinalDynArray TEleve::ListeNumeroServicesPeresEleve(Cardinal AEleveNumero, TDateTime ADateDebut,
                                                        TDateTime ADateFin) {
  TXiService* Services = TableCourante<TXiService>();
  TCardinalDynArray R;
  if (!Services) return R;
  // Starts from the student's services between the two dates and drops those that
  // EstServiceDeMatiere does not accept, keeping their order.
  for (Cardinal S : ServicesDeLEleve(AEleveNumero, ADateDebut, ADateFin))
    if (Services->EstServiceDeMatiere(S)) R.push_back(S);
  return R;
}

TCardinalDynArray TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(Cardinal ANumeroMatiere,
                                                                          Cardinal ANumeroEleve) {
  TXiService* Services = TableCourante<TXiService>();
  TParametresAnnee* Annee = BaseXiDorHelpers() ? BaseXiDorHelpers()->Parametres<TParametresAnnee>() : nullptr;
  TCardinalDynArray R;
  if (!Services || !Annee) return R;
  // The dates are those of the school year, so a service the student followed for just a part of
  // it is a candidate too. The matter is compared afterwards, on each service's own record.
  for (Cardinal S : ListeNumeroServicesPeresEleve(ANumeroEleve, Annee->GetPremiereDate(), Annee->GetDerniereDate()))
    if (Services->Lire(S).NumeroMatiere == ANumeroMatiere) R.push_back(S);
  return R;
}

bool TEleve::TrouverMatiereDansServicesDeLEleve(Cardinal ANumeroMatiere, Cardinal ANumeroEleve) {
  return !ListeServicesDansLaMatiereNumeroPourEleveNumero(ANumeroMatiere, ANumeroEleve).empty();
}

// --- Flags

bool ModifierEstExportePostBacEleveCourant(bool AValeur) {
  return ModifierDrapeauEleveCourant(&TypeEleve::EstExportePostBac, AValeur);
}

bool ModifierEstExtraitEleveCourant(bool AValeur) { return ModifierDrapeauEleveCourant(&TypeEleve::EstExtrait, AValeur); }

bool ModifierEstExtraitEleve(Cardinal ANumero, bool AValeur) {
  TXiEleve* T = TableEleves();
  // Unknown numbers are turned away before the cursor is touched.
  if (!T || ANumero == 0 || !T->ArticleExiste(ANumero)) return false;
  // The flag is written on the current student, hence the move to ANumero and back. If the move
  // fails, the second half of the condition is not run and no other student is flagged by mistake.
  return AvecCurseurSauve(*T, [&] { return T->Courant().Acceder(ANumero) && ModifierEstExtraitEleveCourant(AValeur); });
}

void ModifierExtractionDeTousLesEleves(bool AValeur) {
  TXiEleve* T = TableEleves();
  if (!T) return;
  // The extraction index holds the extracted students first: those that lack the value are
  // the ones from the key (not AValeur) on, while their flag differs.
  TypeEleve LCle{};
  // With AValeur false the key is true: the walk goes through the extracted students and stops at
  // the first one who is not. With AValeur true it starts at the first student not extracted.
  LCle.EstExtrait = !AValeur;
  // The numbers are collected before anything is written, because the flag is part of the index
  // being walked: changing it on the way would move entries under the walk.
  TCardinalDynArray AChanger;
  TypeParcoursXi P;
  T->InitialiserParcoursSurCle(T->FIndexExtraitNomPrenom, LCle, 1, P);
  while (T->Suivant(P) && T->ArticleParcours(P)->FContenu.EstExtrait != AValeur) AChanger.push_back(P.FNumero);
  AvecCurseurSauve(*T, [&] {
    for (Cardinal N : AChanger)
      if (T->Courant().Acceder(N)) ModifierEstExtraitEleveCourant(AValeur);
  });
}

void ModifierExtractionDesEleves(const TCardinalDynArray& AEleves, bool AValeur) {
  TXiEleve* T = TableEleves();
  if (!T) return;
  AvecCurseurSauve(*T, [&] {
    // Numbers that no longer exist, or that cannot be made current, are passed over and the rest
    // of the list is still treated.
    for (Cardinal N : AEleves)
      if (T->ArticleExiste(N) && T->Courant().Acceder(N)) ModifierEstExtraitEleveCourant(AValeur);
  });
}

// The flags are cleared first and set second; the other way round would wipe the new selection. An
// empty list therefore leaves no student extracted.
void ExtraireElevesSelectionnes(const TCardinalDynArray& AEleves) {
  ModifierExtractionDeTousLesEleves(false);
  ModifierExtractionDesEleves(AEleves, true);
}

// --- Lookups

bool ParcourirEleves(const std::function<bool(void* AData)>& ARappel, void* AData) {
  return ParcourirTableCourante<TXiEleve>(ARappel, AData);
}

Integer RemplirTableauDeTousLesEleves(TCardinalDynArray& ATableau) {
  // Emptied first, so that without a base the caller gets an empty array and 0, not his former
  // content.
  ATableau.clear();
  if (TXiEleve* T = TableEleves()) ATableau = T->ListeNumeros();
  return static_cast<Integer>(ATableau.size());
}

bool ExisteEleve(Cardinal AIdent) { return ExisteEtAcceder<TXiEleve>(AIdent); }

Cardinal GetEleveParNumeroNational(const String& ANumeroNational) {
  TXiEleve* T = TableEleves();
  if (!T) return 0;
  TypeEleve LCle{};
  LCle.NumeroNational = ANumeroNational;
  TypeParcoursXi P;
  T->InitialiserParcoursSurCle(T->FIndexNumeroNational, LCle, 1, P);
  // The walk may begin on a neighbouring entry when the number is absent, so the entry's own
  // number is compared before its article number is returned.
  return T->Suivant(P) && T->ArticleParcours(P)->FContenu.NumeroNational == ANumeroNational ? P.FNumero : 0;
}

TDateTime GetDateSortieEleve(Cardinal ANumero) {
  TXiEleve* T = TableEleves();
  TypeEleve E;
  // 0 is returned for a student who cannot be read as well as for one whose record holds no
  // leaving date, so the two cases look the same to the caller.
  return T && ANumero != 0 && T->LireArticle(ANumero, E) ? E.DateSortieEtablissement : 0;
}

// Cuts at the first two spaces and leaves the remainder whole: "Jean Paul Marie Luc" gives "Jean",
// "Paul" and "Marie Luc".
void DecouperNomPrenoms(const String& ATexte, String& APartie1, String& APartie2, String& APartie3) {
  // The outputs are cleared before ATexte is read, so ATexte must not be one of the three output
  // strings.
  APartie1.clear();
  APartie2.clear();
  APartie3.clear();
  const size_t Espace = ATexte.find(u' ');
  // A text with no space, or one that starts with a space, goes whole into the first part: " Jean
  // Paul" is not cut.
  if (Espace == String::npos || Espace == 0) {
    APartie1 = ATexte;
    return;
  }
  APartie1 = ATexte.substr(0, Espace);
  const String Reste = ATexte.substr(Espace + 1);
  const size_t Second = Reste.find(u' ');
  // Two spaces in a row stop the cutting: "Jean  Paul" leaves " Paul" as the rest, which goes into
  // the second part with its space.
  if (Second == String::npos || Second == 0) {
    APartie2 = Reste;
    return;
  }
  APartie2 = Reste.substr(0, Second);
  APartie3 = Reste.substr(Second + 1);
}

bool GetEleveParIdPrv(Cardinal AIdPrv, Cardinal& ANumero) {
  TXiEleve* T = TableEleves();
  // Set before the base is tested, so ANumero is 0 on every path that returns false.
  ANumero = 0;
  if (!T) return false;
  TypeEleve LCle{};
  LCle.IdPrv = AIdPrv;
  ANumero = T->NumeroDeCle(T->FIndexIdPrv, LCle);
  return ANumero != 0;
}

// --- Wrappers

namespace {

// Kind P over the students' service.
template <class F>
bool AppelEleve(F&& AOperation) {
  // A refusal by the service comes back as false and is not raised, so callers of the wrappers
  // below must look at the answer.
  return AppelGarde(&GetServiceEleve, std::forward<F>(AOperation));
}

// Kind T over the students' service: AOperation(S, the array, the option).
template <class F>
bool AppelElevesTableau(const TCardinalDynArray& AEleves, F&& AOperation) {
  return AppelGardeTableau(&GetServiceEleve, AEleves, std::forward<F>(AOperation));
}

}  // namespace

bool CreerEleveDansClasse(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                          Cardinal ANumeroClasse, Cardinal& ANumeroCree) {
  // AppelGardeCreation gives the new number to the lambda but answers with a mere success, so the
  // number is copied out through this local.
  Cardinal Cree = 0;
  const bool Fait = AppelGardeCreation<TXiEleve>(&GetServiceEleve, [&](IServiceEleve& S, Cardinal& N) {
    S.CreerDansClasse(ANom, APrenom, ADateNaissance, ANumeroClasse, N);
    Cree = N;
  });
  // The number is given out only on full success. A student created but not made current thus
  // yields false and 0 as well.
  ANumeroCree = Fait ? Cree : 0;
  return Fait;
}

bool ModifierEleveSurModele(Cardinal ANumero, const TypeEleve& AEleve, bool ATenterDeRestaurer,
                            bool AGererSortieEtablissement) {
  return AppelEleve([&](IServiceEleve& S) {
    S.ModifierSurModele(ANumero, AEleve, ATenterDeRestaurer, AGererSortieEtablissement);
  });
}

bool ModifierEleveCourantSurModele(const TypeEleve& AEleve, bool ATenterDeRestaurer, bool AGererSortieEtablissement) {
  // With no current student the number passed is 0, and the outcome is left to the service.
  return ModifierEleveSurModele(EleveCourant(), AEleve, ATenterDeRestaurer, AGererSortieEtablissement);
}

bool ModifierNomEleve(Cardinal ANumero, const String& ANom) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierNom(ANumero, ANom); });
}

bool ModifierPrenomEleve(Cardinal ANumero, const String& APrenom) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierPrenom(ANumero, APrenom); });
}

bool ModifierDateNaissanceEleve(Cardinal ANumero, TDateTime ADate) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierDateNaissance(ANumero, ADate); });
}

bool ModifierDateEntreeEtablissementEleve(Cardinal ANumero, TDateTime ADate) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierDateEntreeEtablissement(ANumero, ADate); });
}

bool ModifierDateSortieEleve(Cardinal ANumero, TDateTime ADate) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierDateSortieEtablissement(ANumero, ADate, true); });
}

bool ModifierDateSortieEleveCourant(TDateTime ADate) { return ModifierDateSortieEleve(EleveCourant(), ADate); }

bool ModifierDossierMedicalEleve(Cardinal ANumero, Cardinal ANumeroDossierMedical) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierDossierMedical(ANumero, ANumeroDossierMedical); });
}

bool ModifierIdPrvEleve(Cardinal ANumero, Cardinal AIdPrv) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierIdPrv(ANumero, AIdPrv); });
}

bool ModifierEmailAutoriseEleve(Cardinal ANumero, bool AEmailAutorise) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierEmailAutorise(ANumero, AEmailAutorise); });
}

bool ModifierLoginEleve(Cardinal ANumero, const TypeLoginCrypte& ALogin) {
  // The service interface takes text, so the encrypted login goes over in hexadecimal, as do the
  // CAS and ENT logins and the password below.
  return AppelEleve([&](IServiceEleve& S) { S.ModifierLogin(ANumero, ALogin.EnHexa()); });
}

bool ModifierLoginCASEleve(Cardinal ANumero, const TypeLoginCrypte& ALogin) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierLoginCAS(ANumero, ALogin.EnHexa()); });
}

bool ModifierLoginENTEleve(Cardinal ANumero, const TypeLoginCrypte& ALogin) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierLoginENT(ANumero, ALogin.EnHexa()); });
}

bool ModifierMotDePasseEleve(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerLeMot) {
  return AppelEleve([&](IServiceEleve& S) { S.ModifierMotDePasse(ANumero, AMotDePasse.EnHexa(), AMasquerLeMot); });
}

bool ModifierDernierEtablissementEleves(const TCardinalDynArray& AEleves, Cardinal ANumeroEtablissement) {
  // The lambda receives the array and the option from AppelGardeTableau and must pass on those,
  // not AEleves, so that the helper keeps control of both.
  return AppelElevesTableau(AEleves, [&](IServiceEleve& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
    return S.ModifierDernierEtablissementTableau(A, ANumeroEtablissement, O);
  });
}

bool ModifierExamenScolaireEleves(const TCardinalDynArray& AEleves, Cardinal ANumeroExamenScolaire) {
  return AppelElevesTableau(AEleves, [&](IServiceEleve& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
    return S.ModifierExamenScolaireTableau(A, ANumeroExamenScolaire, O);
  });
}

bool SupprimerEleves(const TCardinalDynArray& AEleves) {
  return AppelElevesTableau(AEleves, [](IServiceEleve& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
    return S.SupprimerTableau(A, true, false, O);
  });
}

// Moves an identifier to a student so that two students do not hold it together: the present
// holder is released first. If 500 belongs to student 12 and is given to 30, 12 receives
// cIdPrvNonAttribue and then 30 receives 500.
void AffecterIdPrvEleve(Cardinal AIdPrv, Cardinal ANumero) {
  Cardinal Detenteur = 0;
  // The value meaning not assigned may be shared by many students, so no holder is sought for it.
  // A student who already holds the identifier is not released from it either.
  if (AIdPrv != cIdPrvNonAttribue && GetEleveParIdPrv(AIdPrv, Detenteur) && Detenteur != ANumero)
    ModifierIdPrvEleve(Detenteur, cIdPrvNonAttribue);
  ModifierIdPrvEleve(ANumero, AIdPrv);
}

// An attestation not filled in the imported record is skipped, so an import without that
// information does not erase what the student already has. The two attestations are handled
// independently.
void ReporterAttestationsASSREleve(Cardinal ANumero, const TypeEleve& AImporte) {
  if (AImporte.ASSR1 != ATT_NonRempli)
    AppelServiceVlt<IServiceEleve>([&](IServiceEleve& S) { S.ModifierASSR1(ANumero, AImporte.ASSR1); });
  if (AImporte.ASSR2 != ATT_NonRempli)
    AppelServiceVlt<IServiceEleve>([&](IServiceEleve& S) { S.ModifierASSR2(ANumero, AImporte.ASSR2); });
}

bool CreerInfosBrevetEleve(Cardinal ANumeroEleve, Cardinal ANumeroPalier, Cardinal ANumeroRelationElevePilier,
                           Cardinal& ANumeroCree) {
  // Cleared before the call, so that 0 is what the caller sees when the service is not reached.
  ANumeroCree = 0;
  return AppelServiceVlt<IServiceInfosBrevetEleve>([&](IServiceInfosBrevetEleve& S) {
    S.Creer(ANumeroEleve, ANumeroPalier, ANumeroRelationElevePilier, ANumeroCree);
  });
}

// --- After a load

namespace {

// The guardians recorded for the students moved to history, in the history students' order,
// that have no student any more.
TCardinalDynArray ResponsablesDesElevesHistoriques(TNetBase& ABase) {
  TCardinalDynArray R;
  TNetXi* Eleves = ABase.TrouverNetXi(u"ELEVE");
  auto* Separation = Eleves && Eleves->GetConvertisseurs()
                         ? dynamic_cast<TConvertisseurEleveHistorique*>(
                               Eleves->GetConvertisseurs()->Get(CNomConvertisseurEleveHistorique))
                         : nullptr;
  TXiEleveHistorique* Historiques = TableCourante<TXiEleveHistorique>();
  TXiResponsable* Responsables = TableCourante<TXiResponsable>();
  // The links between history students and guardians come from the converter that split the
  // students during the load. Without that converter, or one of the two tables, there is nothing
  // to look at and the list is empty.
  if (!Separation || !Historiques || !Responsables) return R;
  std::vector<std::pair<Cardinal, Cardinal>> ParNumero;
  for (const auto& [Ident, Responsable] : Separation->ResponsablesDesHistoriques())
    if (const Cardinal N = Historiques->NumeroDeIdent(Ident)) ParNumero.emplace_back(N, Responsable);
  // Sorting by history number fixes the order of the result. The pairs (5, 21), (3, 22) and (9,
  // 21) are read as 3, 5, 9 and give guardians 22 then 21, the second 21 being dropped as a
  // duplicate.
  std::sort(ParNumero.begin(), ParNumero.end());
  // A guardian is listed if he has a number, still exists, is not listed yet and has no student
  // left; one who still has a present student is thus spared the deletion.
  for (const auto& [N, Responsable] : ParNumero)
    if (Responsable != 0 && Responsables->ArticleExiste(Responsable) &&
        std::find(R.begin(), R.end(), Responsable) == R.end() &&
        TListeRelationEleveResponsable::GetNombreDElevesDeResponsable(Responsable) == 0)
      R.push_back(Responsable);
  return R;
}

}  // namespace

// Each bit of AParties selects one independent correction: 1 clears the export flags, 2 the IdPrv
// identifiers, 4 adds the exam information and 8 removes guardians left without students. A value
// of 5, for instance, runs the first and the third.
void TraitementApresChargementBaseEleves(const TypeVersion& AVersionLue, TNetBase& ABase, Cardinal AParties) {
  TXiEleve* T = TableEleves();
  if (!T) return;
  // The numbers are copied once, before any correction writes to the students, so the loops do not
  // depend on the table's state while it changes.
  const TCardinalDynArray Eleves = T->ListeNumeros();
  if (AParties & 1u)
    AvecCurseurSauve(*T, [&] {
      // The flag is written on the current student, so each one is made current in turn; the
      // enclosing call puts the cursor back afterwards.
      for (Cardinal N : Eleves)
        if (T->Courant().Acceder(N)) ModifierEstExportePostBacEleveCourant(false);
    });
  if (AParties & 2u)
    for (Cardinal N : Eleves) ModifierIdPrvEleve(N, cIdPrvNonAttribue);
  // Below 12.0.0.1 or converting, each student without exam information of level "P3" gets
  // it, naming his first modern language's "LVE-A2" result when his class of the year is of a
  // college level (none, 0, otherwise). A base without the "P3" level has no such record to make.
  const TXiInfosBrevetEleve* InfosBrevet = TableCourante<TXiInfosBrevetEleve>();
  const TXiPalier* Paliers = TableCourante<TXiPalier>();
  const Cardinal P3 = Paliers ? Paliers->GetNumeroPalierP3() : 0;
  const TXiClasse* Classes = TableCourante<TXiClasse>();
  const TXiNiveau* Niveaux = TableCourante<TXiNiveau>();
  const TRequetesCompetenceEleve* Competences =
      BaseXiDorHelpers() ? BaseXiDorHelpers()->Requetes<TRequetesCompetenceEleve>() : nullptr;
  const auto RelationLV1 = [&](Cardinal AEleve) -> Cardinal {
    TypeClasse K;
    // A missing table, a student without a readable class or a level outside college ends here
    // with 0, before the competence request is made.
    if (!Competences || !Classes || !Niveaux || !Classes->LireArticle(ClasseDeLElevePourLAnnee(AEleve), K) ||
        !Niveaux->EstNiveauCollege(K.NumeroNiveau))
      return 0;
    return Competences->GetRelationElevePilierLV1(AEleve);
  };
  // The version rule stated above is not tested here: it is up to the caller, who sets bit 4
  // accordingly.
  if ((AParties & 4u) && InfosBrevet && P3)
    AvecCurseurSauve(*T, [&] {
      for (Cardinal N : Eleves) {
        Cardinal Cree = 0;
        // A student who already has the record for P3 is passed over, so running this part again
        // adds no second one.
        if (T->Courant().Acceder(N) && !InfosBrevet->GetNumeroInfosBrevet(N, P3))
          CreerInfosBrevetEleve(N, P3, RelationLV1(N), Cree);
      }
    });
  // Besides its bit, this part needs a base read from a version below 20; a base already at 20 is
  // left alone.
  if ((AParties & 8u) && VersionInferieure(AVersionLue, CreerVersion({20})))
    SupprimerResponsablesApresChargement(ResponsablesDesElevesHistoriques(ABase),
                                         u"responsable d'élèves passés à l'historique, sans élève", AVersionLue, &ABase);
}

void InstallerTraitementApresChargementEleves() {
  // Registers the step without running anything: the corrections take place when
  // ECC_ElevesEtHistorique is called with the version read, the base and the parts wanted. The
  // lambda captures nothing, so it stays valid after this function returns.
  DefinirEtapeCorrection(ECC_ElevesEtHistorique, [](const TypeVersion& V, TNetBase& B, Cardinal AParties) {
    TraitementApresChargementBaseEleves(V, B, AParties);
  });
}

}  // namespace qv
