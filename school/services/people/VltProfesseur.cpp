#include "school/services/people/VltProfesseur.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltClasse.h"
#include "school/services/people/VltEleve.h"
#include "school/services/teaching/VltGroupe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/services/people/I_ServiceProfesseur.h"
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
#include "school/tables/communication/RequetesVisu_AuthentifiantsPersonnes.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/ExceptionsNet.h"
#include "store/NetBase.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

QV_RESOURCESTRING(SProprietaireNonTrouveDastrel, u"Professeur propriétaire non trouvé dans la base Dastrel")

namespace {

TXiProfesseur* TableProfesseurs(Integer ABase = -1) { return TableCourante<TXiProfesseur>(ABase); }

TRequetesAuthentifiantProfesseur* LoginsProfesseurs() {
  TBaseXiDor* B = BaseXiDorHelpers();
  return B ? B->Requetes<TRequetesAuthentifiantProfesseur>() : nullptr;
}

// The teacher's login record of that kind; false (the record left as given) when none.
bool LireAuthentifiant(Cardinal ANumero, TypeGenreAuthentifiant AGenre, TypeAuthentifiant& A) {
  TRequetesAuthentifiantProfesseur* Logins = LoginsProfesseurs();
  TXiAuthentifiant* Table = TableCourante<TXiAuthentifiant>();
  const Cardinal N = Logins ? Logins->GetNumeroAuthentifiant(ANumero, AGenre) : 0;
  return N != 0 && Table && Table->LireArticle(N, A);
}

TCardinalDynArray ProfesseursNommes(TCardinalDynArray ANumeros) {
  TXiProfesseur* T = TableProfesseurs();
  std::erase_if(ANumeros, [&](Cardinal N) { return T->Lire(N).Nom.empty(); });
  return ANumeros;
}

// A wrapper's call of the teachers' service.
template <class F>
bool AppelProfesseur(F&& AAppel) {
  return AppelServiceVlt<IServiceProfesseur>(std::forward<F>(AAppel));
}

}  // namespace

Cardinal TProfesseur::GetNumero(Integer A_IBase, const String& ANom, const String& APrenom) {
  TXiProfesseur* T = TableProfesseurs(A_IBase);
  if (!T) return 0;
  TypeProfesseur LCle{};
  LCle.Nom = String(Trim(ANom));
  LCle.Prenom = String(Trim(APrenom));
  TypeParcoursXi P;
  T->InitialiserParcoursSurCle(T->FIndexNomPrenom, LCle, 2, P);
  if (!T->Suivant(P)) return 0;
  const TypeProfesseur& L = T->ArticleParcours(P)->FContenu;
  return !ChainesDifferentesSansCasseNiAccents(L.Nom, ANom) && !ChainesDifferentesSansCasseNiAccents(L.Prenom, APrenom)
             ? P.FNumero
             : 0;
}

Cardinal TProfesseur::GetNumeroParIdent(Cardinal AIdent) { return NumeroDeIdentCourant<TXiProfesseur>(AIdent); }

TRef<IResultat> TProfesseur::GetNumeroProfesseurProprietaire(TNetBase* ANetBaseDastrel,
                                                              Cardinal& ANumeroProfesseurDastrel,
                                                              Cardinal& ANumeroProfesseurVeltrac) {
  ANumeroProfesseurDastrel = 0;
  ANumeroProfesseurVeltrac = 0;
  auto* Dastrel = ANetBaseDastrel ? dynamic_cast<TBaseXiDor*>(ANetBaseDastrel->GetBaseXi()) : nullptr;
  TXiProfesseur* Profs = Dastrel ? Dastrel->ChercherTable<TXiProfesseur>() : nullptr;
  TParametresPropriete* Propriete = Dastrel ? Dastrel->Parametres<TParametresPropriete>() : nullptr;
  const Cardinal N = Profs && Propriete ? Profs->NumeroDeIdent(Propriete->GetIdentProprietaire()) : 0;
  TypeProfesseur P;
  if (N == 0 || !Profs->LireArticle(N, P)) {
    const TRef<IResultat> Erreur(NouvelleErreur(Texte(SProprietaireNonTrouveDastrel)));
    throw EResultat(Erreur);
  }
  ANumeroProfesseurDastrel = N;
  ANumeroProfesseurVeltrac = GetNumero(P.Nom, P.Prenom);
  if (ANumeroProfesseurVeltrac == 0) ANumeroProfesseurVeltrac = GetNumeroParIdent(P.Ident);
  return {};
}

TRef<IResultat> TProfesseur::GetNumeroProfesseurProprietaire(TNetBase* ANetBaseDastrel, Cardinal& ANumeroProfesseur) {
  Cardinal Dastrel = 0;
  return GetNumeroProfesseurProprietaire(ANetBaseDastrel, Dastrel, ANumeroProfesseur);
}

String TProfesseur::StrProfesseur(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom) {
  TXiProfesseur* T = TableProfesseurs();
  TypeProfesseur P;
  if (!T || !T->LireArticle(ANumero, P)) return {};
  String Civilite;
  TypeCivilite C;
  if (TXiCivilite* Civilites = TableCourante<TXiCivilite>(); Civilites && Civilites->LireArticle(P.NumeroCivilite, C))
    Civilite = C.Nom;
  const TypeModeNomEtPrenom Mode = AAvecCivilite ? (AAvecPrenom ? MNP_Civ_Nom_Prenom : MNP_Civ_Nom)
                                                 : (AAvecPrenom ? MNP_Nom_Prenom : MNP_Nom);
  return FormaterNomEtPrenom(Civilite, P.Nom, P.Prenom, Mode);
}

Cardinal TProfesseur::GetArticleNumeroParLogin(const TypeLoginCrypte& ALogin) {
  TRequetesAuthentifiantProfesseur* Logins = LoginsProfesseurs();
  return Logins ? Logins->GetPersonneDeLoginEspace(ALogin) : 0;
}

TypeMotDePasseCrypte TProfesseur::GetMotDePasse(Cardinal ANumero) {
  TypeAuthentifiant A{};
  A.MotDePasse.SetValeur(u"");
  LireAuthentifiant(ANumero, GAut_Dorvan, A);
  return A.MotDePasse;
}

TypeMotDePasseCrypte TProfesseur::GetMotDePasseDastrelProfesseurBidon() {
  TXiProfesseur* T = TableProfesseurs();
  TypeAuthentifiant A{};
  A.MotDePasse.SetValeur(u"");
  if (T) LireAuthentifiant(T->NumeroProfesseurVide(), GAut_Dastrel, A);
  return A.MotDePasse;
}

String TProfesseur::StrMotDePasseInternetAffiche(Cardinal ANumeroProfesseur) {
  TypeAuthentifiant A{};
  if (!LireAuthentifiant(ANumeroProfesseur, GAut_Dorvan, A)) return {};
  return TRequetesVisuAuthentifiantPersonne::GetMotDePasseVisible(A, true);
}

bool TProfesseur::MasquerMotDePasseInternet(Cardinal ANumeroProfesseur) {
  TypeAuthentifiant A{};
  return LireAuthentifiant(ANumeroProfesseur, GAut_Dorvan, A) && A.MasquerMDP;
}

TCardinalDynArray TProfesseur::GetTableauProfesseursNonHistoriques() {
  TXiProfesseur* T = TableProfesseurs();
  return T ? ProfesseursNommes(T->FIndexNomPrenom->ListeNumeros()) : TCardinalDynArray{};
}

TCardinalDynArray TProfesseur::GetListeProfesseurs() {
  TXiProfesseur* T = TableProfesseurs();
  return T ? ProfesseursNommes(T->ListeNumeros()) : TCardinalDynArray{};
}

Cardinal TProfesseur::GetNbrProfesseurs() { return static_cast<Cardinal>(GetListeProfesseurs().size()); }

TCardinalDynArray TProfesseur::GetListeProfesseurDeDiscipline(Cardinal ANumeroDiscipline) {
  TXiProfesseur* T = TableProfesseurs();
  TCardinalDynArray R;
  if (T)
    for (Cardinal N : T->ListeNumeros())
      if (T->Lire(N).NumeroDiscipline == ANumeroDiscipline) R.push_back(N);
  return R;
}

bool TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(Cardinal ANumeroProfesseur,
                                                                      Cardinal ANumeroGroupe) {
  return ANumeroProfesseur != 0 && ANumeroGroupe != 0 &&
         Contient(TGroupe::GetTableauEquipePedagogiqueDeGroupe(ANumeroGroupe), ANumeroProfesseur);
}

bool TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(Cardinal ANumeroProfesseur,
                                                                      Cardinal ANumeroClasse,
                                                                      bool AAvecServicesParties) {
  return ANumeroProfesseur != 0 && ANumeroClasse != 0 &&
         Contient(TClasseVlt::GetTableauEquipePedagogiqueDeClasse(ANumeroClasse, AAvecServicesParties),
                  ANumeroProfesseur);
}

TCardinalDynArray GetProfesseursDeClasse(Cardinal ANumeroClasse) {
  TCardinalDynArray R = TClasseVlt::GetTableauEquipePedagogiqueDeClasse(ANumeroClasse, true);
  std::sort(R.begin(), R.end());
  return R;
}

Integer RemplirTableauProfesseursDeClasse(TCardinalDynArray& ATableau, Cardinal ANumeroClasse) {
  ATableau.clear();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  if (Classes && Classes->ArticleExiste(ANumeroClasse)) ATableau = GetProfesseursDeClasse(ANumeroClasse);
  return static_cast<Integer>(ATableau.size());
}

bool AccederProfesseurParLogin(const TypeLoginCrypte& ALogin) {
  const Cardinal N = TProfesseur::GetArticleNumeroParLogin(ALogin);
  return N != 0 && TableProfesseurs()->Courant().Acceder(N);
}

bool ExisteProfesseur(Cardinal AIdent) { return ExisteEtAcceder<TXiProfesseur>(AIdent); }

String StrCiviliteProfesseurCourant() {
  TXiProfesseur* T = TableProfesseurs();
  TXiCivilite* Civilites = TableCourante<TXiCivilite>();
  TypeCivilite C;
  if (!T || !Civilites || T->Courant().NumeroArticleCourant() == 0 ||
      !Civilites->LireArticle(T->Courant().Contenu.NumeroCivilite, C))
    return {};
  return C.Nom;
}

String StrNomProfesseurCourant(bool AAvecCivilite, bool AAvecPrenom) {
  TXiProfesseur* T = TableProfesseurs();
  if (!T || T->Courant().NumeroArticleCourant() == 0) return {};
  const TypeProfesseur& P = T->Courant().Contenu;
  String R;
  if (AAvecCivilite)
    if (const String C = StrCiviliteProfesseurCourant(); !C.empty()) R = C + u" ";
  R += P.Nom;
  if (AAvecPrenom) R += u" " + P.Prenom;
  return R;
}

String StrNomProfesseur(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom) {
  TXiProfesseur* T = TableProfesseurs();
  if (!T || !T->ArticleExiste(ANumero)) return {};
  return AvecCurseurSauve(*T, [&] {
    return T->Courant().Acceder(ANumero) ? StrNomProfesseurCourant(AAvecCivilite, AAvecPrenom) : String();
  });
}

String StrNomsProfesseurs(const TCardinalDynArray& ANumeros, bool AAvecCivilite, const String& ASeparateur,
                          bool AAvecPrenom) {
  String R;
  for (size_t I = 0; I < ANumeros.size(); ++I) {
    if (I > 0) R += ASeparateur;
    R += StrNomProfesseur(ANumeros[I], AAvecCivilite, AAvecPrenom);
  }
  return R;
}

Cardinal GetIdentProfesseurParNomPrenom(const String& ANom, const String& APrenom) {
  TXiProfesseur* T = TableProfesseurs();
  const Cardinal N = T ? T->ChercherParNomPrenom(ANom, APrenom) : 0;
  return N != 0 ? T->Lire(N).Ident : 0;
}

Cardinal CreerProfesseur(const String& ANom, const String& APrenom) {
  Cardinal N = 0;
  return AppelProfesseur([&](IServiceProfesseur& S) { S.Creer(ANom, APrenom, N); }) ? N : 0;
}

bool CreerProfesseurCourant(const String& ANom, const String& APrenom) {
  const Cardinal N = CreerProfesseur(ANom, APrenom);
  return N != 0 && TableProfesseurs()->Courant().Acceder(N);
}

bool SupprimerProfesseur(Cardinal ANumero) {
  return AppelProfesseur([&](IServiceProfesseur& S) { S.Supprimer(ANumero); });
}

bool ModifierProfesseurSurModele(Cardinal ANumero, const TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) {
  return AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierSurModele(ANumero, AProfesseur, ATenterDeRestaurer); });
}

namespace {

Cardinal ProfesseurCourant() {
  TXiProfesseur* T = TableProfesseurs();
  return T ? T->Courant().NumeroArticleCourant() : 0;
}

}  // namespace

bool ModifierProfesseurCourantSurModele(const TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) {
  return ModifierProfesseurSurModele(ProfesseurCourant(), AProfesseur, ATenterDeRestaurer);
}
bool ModifierCiviliteProfesseurCourant(Cardinal AValeur) {
  return ModifierCiviliteProfesseur(ProfesseurCourant(), AValeur);
}
bool ModifierDisciplineProfesseurCourant(Cardinal AValeur) {
  return ModifierDisciplineProfesseur(ProfesseurCourant(), AValeur);
}

// The wrappers of one operation taking the teacher and one value.
#define QV_ENVELOPPE_PROFESSEUR_(Enveloppe, Operation, Type)                                  \
  bool Enveloppe(Cardinal ANumero, Type AValeur) {                                              \
    return AppelProfesseur([&](IServiceProfesseur& S) { S.Operation(ANumero, AValeur); });    \
  }
QV_ENVELOPPE_PROFESSEUR_(ModifierPrenomProfesseur, ModifierPrenom, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierNomJeuneFilleProfesseur, ModifierNomJeuneFille, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierNumeroInseeProfesseur, ModifierNumeroInsee, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierNUMENProfesseur, ModifierNUMEN, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierAdresse1Professeur, ModifierAdresse1, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierAdresse2Professeur, ModifierAdresse2, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierAdresse3Professeur, ModifierAdresse3, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierAdresse4Professeur, ModifierAdresse4, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierCodePostalProfesseur, ModifierCodePostal, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierTelephoneFixeProfesseur, ModifierTelephoneFixe, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierTelephonePortableProfesseur, ModifierTelephonePortable, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierIndicatifProfesseur, ModifierIndicatif, const String&)
QV_ENVELOPPE_PROFESSEUR_(ModifierCiviliteProfesseur, ModifierCivilite, Cardinal)
QV_ENVELOPPE_PROFESSEUR_(ModifierDisciplineProfesseur, ModifierDiscipline, Cardinal)
QV_ENVELOPPE_PROFESSEUR_(ModifierVilleNaissanceProfesseur, ModifierVilleNaissance, Cardinal)
QV_ENVELOPPE_PROFESSEUR_(ModifierPaysProfesseur, ModifierPays, Cardinal)
QV_ENVELOPPE_PROFESSEUR_(ModifierVilleProfesseur, ModifierVille, Cardinal)
QV_ENVELOPPE_PROFESSEUR_(ModifierInspecteurProfesseur, ModifierInspecteur, Cardinal)
QV_ENVELOPPE_PROFESSEUR_(ModifierAccepteSMSProfesseur, ModifierAccepteSMS, bool)
QV_ENVELOPPE_PROFESSEUR_(ModifierAccepteEmailProfesseur, ModifierAccepteEmail, bool)
QV_ENVELOPPE_PROFESSEUR_(ModifierAccepteCourrierProfesseur, ModifierAccepteCourrier, bool)
QV_ENVELOPPE_PROFESSEUR_(ModifierDestinataireInfosGeneralesProfesseur, ModifierDestinataireInfosGenerales, bool)
QV_ENVELOPPE_PROFESSEUR_(ModifierDestinataireInfosParentProfesseur, ModifierDestinataireInfosParent, bool)
QV_ENVELOPPE_PROFESSEUR_(ModifierDateNaissanceProfesseur, ModifierDateNaissance, TDateTime)
QV_ENVELOPPE_PROFESSEUR_(ModifierDateDerniereModificationMotDePasseInternetProfesseur,
                         ModifierDateDerniereModificationMotDePasseInternet, TDateTime)
QV_ENVELOPPE_PROFESSEUR_(ModifierCoordonneesProfesseur, ModifierCoordonnees, const TypeCoordonnees&)
#undef QV_ENVELOPPE_PROFESSEUR_

bool ModifierEmailProfesseur(Cardinal ANumero, const String& AValeur) {
  return AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierEmail(ANumero, AValeur, true); });
}

// The wrappers of a whole login record of one kind.
#define QV_ENVELOPPE_AUTHENTIFIANT_(Enveloppe, Operation)                                            \
  bool Enveloppe(Cardinal ANumero, const TypeAuthentifiant& A, bool AActualiserDate) {               \
    return AppelProfesseur([&](IServiceProfesseur& S) { S.Operation(ANumero, A, AActualiserDate); }); \
  }
QV_ENVELOPPE_AUTHENTIFIANT_(ModifierAuthentifiantProfesseur, ModifierAuthentifiant)
QV_ENVELOPPE_AUTHENTIFIANT_(ModifierAuthentifiantENTProfesseur, ModifierAuthentifiantENT)
QV_ENVELOPPE_AUTHENTIFIANT_(ModifierAuthentifiantCASProfesseur, ModifierAuthentifiantCAS)
QV_ENVELOPPE_AUTHENTIFIANT_(ModifierAuthentifiantDastrelProfesseur, ModifierAuthentifiantDastrel)
#undef QV_ENVELOPPE_AUTHENTIFIANT_

bool ModifierLoginInternetProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin) {
  return AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierLoginInternet(ANumero, ALogin.EnHexa()); });
}
bool ModifierLoginCASProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin) {
  return AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierLoginCAS(ANumero, ALogin.EnHexa()); });
}
bool ModifierLoginENTProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin) {
  return AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierLoginENT(ANumero, ALogin.GetValeur()); });
}
bool ModifierMotDePasseInternetProfesseur(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerLeMot) {
  return AppelProfesseur(
      [&](IServiceProfesseur& S) { S.ModifierMotDePasseInternet(ANumero, AMotDePasse.EnHexa(), AMasquerLeMot); });
}
bool ModifierMotDePasseDastrelProfesseur(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerLeMot) {
  return AppelProfesseur(
      [&](IServiceProfesseur& S) { S.ModifierMotDePasseDastrel(ANumero, AMotDePasse.EnHexa(), AMasquerLeMot); });
}

void InitialiserAuthentifiantCourant(Cardinal ANumero) {
  TypeAuthentifiantCourant& A = AuthentifiantCourant();
  A.Numero = ANumero;
  A.AucunConnecte = !A.Defini;
  A.ProfPrincipal = false;
  A.ProfPrincipalDe3eme = false;
}

bool ProfesseurAutoriseSaisieNotes(Cardinal AIdent) {
  TXiProfesseur* T = TableProfesseurs();
  TXiAutorisationProfesseur* Profils = TableCourante<TXiAutorisationProfesseur>();
  TypeProfesseur P;
  TypeAutorisationProfesseur Profil;
  if (!T || !Profils || !T->LireArticle(T->NumeroDeIdent(AIdent), P) || P.NumeroAutorisation == 0 ||
      !Profils->LireArticle(P.NumeroAutorisation, Profil))
    return false;
  return Profil.AutModeEnseignant.SaisieNotes;
}

bool ParcourirProfesseurs(const TRappelProfesseur& ARappel, void* AData) {
  TXiProfesseur* T = TableProfesseurs();
  if (!T) return false;
  return AvecCurseurSauve(*T, [&] {
    TypeParcoursXi P;
    T->InitialiserParcoursIndex(T->FIndexNomPrenom, P);
    if (!T->Suivant(P)) return false;  // the first entry is left out
    while (T->Suivant(P))
      if (T->Courant().Acceder(P.FNumero) && ARappel(AData)) return true;
    return false;
  });
}

bool ModifierEstExtraitProfesseurCourant(bool AValeur) {
  return ModifierChampCourant(TableProfesseurs(), &TypeProfesseur::EstExtrait, Boolean(AValeur));
}

bool ModifierEstExtraitProfesseur(Cardinal ANumero, bool AValeur) {
  TXiProfesseur* T = TableProfesseurs();
  if (!T || ANumero == 0 || !T->ArticleExiste(ANumero)) return false;
  return AvecCurseurSauve(*T, [&] { return T->Courant().Acceder(ANumero) && ModifierEstExtraitProfesseurCourant(AValeur); });
}

bool EstProfPrincipalDeLEleveCourant(Cardinal ANumeroProfesseur) {
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  if (ANumeroProfesseur == 0 || !Eleves || !Classes) return false;
  TypeClasse K;
  if (!Classes->LireArticle(ClasseDeLElevePourLAnnee(Eleves->Courant().NumeroArticleCourant()), K)) return false;
  return K.NumeroProfPrincipal == ANumeroProfesseur || K.NumeroProfPrincipal2 == ANumeroProfesseur;
}

bool EstProfesseurPrincipal(Cardinal ANumero) {
  TXiClasse* Classes = TableCourante<TXiClasse>();
  return Classes && ANumero != 0 &&
         (!Classes->NumerosClassesDeProfPrincipal(ANumero).empty() || !Classes->NumerosClassesDeProfPrincipal2(ANumero).empty());
}

bool EstProfesseurPrincipalDe3eme(Cardinal ANumero) {
  TXiProfesseur* T = TableProfesseurs();
  if (!T || ANumero == 0 || !T->Courant().Acceder(ANumero)) return false;
  return ParcourirClassesDuProfesseurPrincipalCourant([](void*) { return true; }, nullptr);
}

// At the first space part 1 takes what precedes it; at the second, part 3 takes the word between
// them and part 2 the rest. No space: the text is part 3; one space: the second word goes to part
// 2 and the first to part 3 when the first name comes first, else the second word to part 3.
void DecouperNomComplet(const String& ATexte, bool APrenomDAbord, String& APartie1, String& APartie2, String& APartie3) {
  APartie1.clear();
  APartie2.clear();
  APartie3.clear();
  if (ATexte.empty()) return;
  const size_t Premier = ATexte.find(u' ');
  if (Premier == String::npos) {
    APartie3 = ATexte;
    return;
  }
  APartie1 = ATexte.substr(0, Premier);
  const size_t Second = ATexte.find(u' ', Premier + 1);
  if (Second != String::npos) {
    APartie3 = ATexte.substr(Premier + 1, Second - Premier - 1);
    APartie2 = ATexte.substr(Second + 1);
    return;
  }
  if (APrenomDAbord) {
    APartie2 = ATexte.substr(Premier + 1);
    APartie3 = APartie1;
    APartie1.clear();
  } else {
    APartie3 = ATexte.substr(Premier + 1);
  }
}

}  // namespace qv
