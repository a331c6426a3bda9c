#include "school/services/people/VltResponsable.h"

#include <filesystem>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include <algorithm>
#include "core/config/JournalEvenements.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltRelationEleveResponsable.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "services/ServicesBase.h"
#include "store/NetBase.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

TXiResponsable* TableResponsables(Integer ABase = -1) { return TableCourante<TXiResponsable>(ABase); }
TXiRelationEleveResponsable* TableRelationsResp() { return TableCourante<TXiRelationEleveResponsable>(); }

// Same text: trimmed, ignoring case and accents.
bool MemeTexte(const String& A, const String& B) { return !ChainesDifferentesSansCasseNiAccents(A, B); }

// The namesakes from the first guardian not below the names on the name index (one or two
// fields), while AGarder accepts them.
template <class F>
TCardinalDynArray Homonymes(TXiResponsable& T, const String& ANom, const String* APrenom, F&& AGarder) {
  TypeResponsable LCle{};
  LCle.Nom = ANom;
  if (APrenom) LCle.Prenoms = *APrenom;
  TCardinalDynArray R;
  TypeParcoursXi P;
  T.InitialiserParcoursSurCle(T.FIndexNom, LCle, APrenom ? 2 : 1, P);
  while (T.Suivant(P)) {
    const TypeResponsable& A = T.ArticleParcours(P)->FContenu;
    if (!MemeTexte(A.Nom, ANom) || (APrenom && !MemeTexte(A.Prenoms, *APrenom)) || !AGarder(P.FNumero)) break;
    R.push_back(P.FNumero);
  }
  return R;
}

TCardinalDynArray DansOrdreNoms(bool AExtraitsSeulement) {
  TCardinalDynArray R;
  TXiResponsable* T = TableResponsables();
  if (!T) return R;
  TypeParcoursXi P;
  T->InitialiserParcoursIndex(T->FIndexNom, P);
  while (T->Suivant(P))
    if (!AExtraitsSeulement || T->ArticleParcours(P)->FContenu.EstExtrait) R.push_back(P.FNumero);
  return R;
}

bool ARelationDeRang(Cardinal ANumero, Cardinal ARang) {
  TXiRelationEleveResponsable* L = TableRelationsResp();
  if (!L || !TableResponsables() || !TableResponsables()->ArticleExiste(ANumero)) return false;
  for (Cardinal N : L->GetListeRelationsDeResponsable(ANumero))
    if (L->Lire(N).ResponsableLegal == ARang) return true;
  return false;
}

bool DestinatairePourTous(Cardinal ANumero, bool& APourTous, Boolean TypeRelationEleveResponsable::*AChamp) {
  APourTous = false;
  TXiRelationEleveResponsable* L = TableRelationsResp();
  if (!L || !TableResponsables() || !TableResponsables()->ArticleExiste(ANumero)) return false;
  const bool Legal = ARelationDeRang(ANumero, 1) || ARelationDeRang(ANumero, 2);
  Integer Avec = 0, Manquants = 0;
  for (Cardinal N : L->GetListeRelationsDeResponsable(ANumero)) {
    const TypeRelationEleveResponsable R = L->Lire(N);
    if (R.*AChamp)
      ++Avec;
    else if (!Legal || R.ResponsableLegal == 1 || R.ResponsableLegal == 2)
      ++Manquants;
  }
  APourTous = Manquants == 0;
  return Avec > 0;
}

// Sets the flag of one guardian as a table change; nothing when it already has it.
void PoserExtrait(TXiResponsable& T, Cardinal ANumero, bool AExtraire) {
  TypeResponsable R;
  if (!T.LireArticle(ANumero, R) || R.EstExtrait == AExtraire) return;
  R.EstExtrait = AExtraire;
  T.Modifier(ANumero, R);
}

template <class F>
void ChangerExtraction(F&& ATravail) {
  TBaseXiDor* B = BaseXiDorHelpers();
  TXiResponsable* T = TableResponsables();
  if (B && T) DansTransaction(B, [&] { ATravail(*T); });
}

}  // namespace

// --- TResponsable

Cardinal TResponsable::GetArticleNumero(Integer A_IBase, const String& ANom, const String& APrenom, const String& AAdresse1) {
  const TCardinalDynArray L = TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(A_IBase, ANom, APrenom, AAdresse1);
  return L.empty() ? 0 : L.front();
}

Cardinal TResponsable::GetArticleNumero(const String& ANom, const String& APrenom, const String& AAdresse1) {
  return GetArticleNumero(-1, ANom, APrenom, AAdresse1);
}

Cardinal TResponsable::GetArticleNumero(const String& ANom, const String& APrenom, const String& AAdresse1,
                                        Cardinal ANumeroCivilite) {
  TXiResponsable* T = TableResponsables();
  return T ? T->GetNumeroParNomPrenomsCiviliteAdresse(ANom, APrenom, AAdresse1, ANumeroCivilite, true) : 0;
}

Cardinal TResponsable::GetArticleNumero(Cardinal ANumeroEleve, const String& ANom, const String& APrenom,
                                        Cardinal ANumeroCivilite) {
  TXiResponsable* T = TableResponsables();
  TXiRelationEleveResponsable* L = TableRelationsResp();
  if (ANumeroEleve == 0 || !T || !L) return 0;
  Cardinal Dernier = 0;
  for (Cardinal N : TListeResponsable::GetListeArticlesDeNomEtPrenom(ANom, APrenom)) {
    if (!L->SontLies(ANumeroEleve, N)) continue;
    Dernier = N;
    if (T->Lire(N).NumeroCivilite == ANumeroCivilite) return N;
  }
  return Dernier;
}

Cardinal TResponsable::GetArticleNumeroPourParseur(const String& ANom) {
  TXiResponsable* T = TableResponsables();
  if (!T) return 0;
  TypeResponsable LCle{};
  LCle.Nom = ANom;
  TypeParcoursXi P;
  T->InitialiserParcoursSurCle(T->FIndexNom, LCle, 1, P);
  return T->Suivant(P) ? P.FNumero : 0;
}

Cardinal TResponsable::GetArticleNumeroPourParseur(Cardinal ANumeroClasse, bool AResponsableLegal1, const String& ANom) {
  TXiResponsable* T = TableResponsables();
  if (!T) return 0;
  const TCardinalDynArray Liste = TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(ANumeroClasse, AResponsableLegal1);
  TypeResponsable LCle{};
  LCle.Nom = ANom;
  TypeParcoursXi P;
  T->InitialiserParcoursSurCle(T->FIndexNom, LCle, 1, P);
  while (T->Suivant(P))
    if (std::find(Liste.begin(), Liste.end(), P.FNumero) != Liste.end()) return P.FNumero;
  return 0;
}

Integer TResponsable::GetNombreDArticles() {
  TXiResponsable* T = TableResponsables();
  return T ? T->NombreArticles() : 0;
}

// --- TListeResponsable

TCardinalDynArray TListeResponsable::GetListeArticlesNomsASC() { return DansOrdreNoms(false); }
TCardinalDynArray TListeResponsable::GetListeArticleExtraitEtNomsASC() { return DansOrdreNoms(true); }
Integer TListeResponsable::GetNombreExtraits() { return static_cast<Integer>(DansOrdreNoms(true).size()); }

TCardinalDynArray TListeResponsable::GetListeArticlesDeNom(const String& ANom) {
  TXiResponsable* T = TableResponsables();
  return T ? Homonymes(*T, ANom, nullptr, [](Cardinal) { return true; }) : TCardinalDynArray{};
}

TCardinalDynArray TListeResponsable::GetListeArticlesDeNomEtPrenom(const String& ANom, const String& APrenom) {
  TXiResponsable* T = TableResponsables();
  return T ? Homonymes(*T, ANom, &APrenom, [](Cardinal) { return true; }) : TCardinalDynArray{};
}

TCardinalDynArray TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(Integer AIBase, const String& ANom,
                                                                          const String& APrenom, const String& AAdresse1) {
  TXiResponsable* T = TableResponsables(AIBase);
  if (!T) return {};
  return Homonymes(*T, ANom, &APrenom, [&](Cardinal N) { return MemeTexte(T->GetAdresse1(N), AAdresse1); });
}

TCardinalDynArray TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(const String& ANom, const String& APrenom,
                                                                          const String& AAdresse1) {
  return GetListeArticlesDeNomPrenomEtAdresse(-1, ANom, APrenom, AAdresse1);
}

TCardinalDynArray TListeResponsable::GetListeArticleNonAffectes() {
  TCardinalDynArray R;
  TXiRelationEleveResponsable* L = TableRelationsResp();
  for (Cardinal N : DansOrdreNoms(false))
    if (!L || L->GetNombreElevesDeResponsable(N) == 0) R.push_back(N);
  return R;
}

bool TListeResponsable::LesResponsablesOntLaMemeAdresse(Cardinal ANumeroResponsable1, Cardinal ANumeroResponsable2) {
  TXiResponsable* T = TableResponsables();
  if (!T || !T->ArticleExiste(ANumeroResponsable1) || !T->ArticleExiste(ANumeroResponsable2)) return false;
  // No address record reads as an empty one, whatever the address table's defaults.
  auto Adresse = [&](Cardinal N) {
    TypeCoordonnees C{};
    if (TXiCoordonnees* A = TableCourante<TXiCoordonnees>()) A->LireArticle(T->Lire(N).NumeroCoordonnees, C);
    return C;
  };
  const TypeCoordonnees A = Adresse(ANumeroResponsable1), B = Adresse(ANumeroResponsable2);
  for (auto Ligne : {&TypeCoordonnees::Adresse1, &TypeCoordonnees::Adresse2, &TypeCoordonnees::Adresse3,
                     &TypeCoordonnees::Adresse4, &TypeCoordonnees::CodePostal})
    if (ComparerTextes(A.*Ligne, B.*Ligne, STX_SansCasse) != 0) return false;
  return A.NumeroVille == B.NumeroVille && A.NumeroPays == B.NumeroPays;
}

bool TListeResponsable::PaysNumeroUtilise(Cardinal ANumeroPays) {
  TXiResponsable* T = TableResponsables();
  if (!T) return false;
  for (Cardinal N : DansOrdreNoms(false))
    if (T->GetNumeroPays(N) == ANumeroPays) return true;
  return false;
}

// --- TGestionResponsable

bool TGestionResponsable::EMailAutorise(Cardinal N) {
  TXiResponsable* T = TableResponsables();
  return T && T->ArticleExiste(N) && T->Lire(N).NumeroCoordonnees != 0 && T->EmailAutorise(N);
}
bool TGestionResponsable::CourrierPapierAutorise(Cardinal N) {
  TXiResponsable* T = TableResponsables();
  return T && T->ArticleExiste(N) && T->Lire(N).NumeroCoordonnees != 0 && T->CourrierPapierAutorise(N);
}
bool TGestionResponsable::SMSAutorise(Cardinal N) {
  TXiResponsable* T = TableResponsables();
  return T && T->ArticleExiste(N) && T->Lire(N).NumeroCoordonnees != 0 && T->SMSAutorise(N);
}
bool TGestionResponsable::AdressePrivee(Cardinal N) {
  TXiResponsable* T = TableResponsables();
  return T && T->ArticleExiste(N) && T->Lire(N).NumeroCoordonnees != 0 && T->AdressePrivee(N);
}

Cardinal TGestionResponsable::IdPrv(Cardinal ANumero) {
  TXiResponsable* T = TableResponsables();
  return T && T->ArticleExiste(ANumero) ? T->Lire(ANumero).IdPrv : 0;
}

bool TGestionResponsable::EstResponsableLegal1(Cardinal N) { return ARelationDeRang(N, 1); }
bool TGestionResponsable::EstResponsableLegal2(Cardinal N) { return ARelationDeRang(N, 2); }
bool TGestionResponsable::EstResponsableLegalAutre(Cardinal N) { return ARelationDeRang(N, 0); }

bool TGestionResponsable::EstResponsableAccesParent(Cardinal ANumero) {
  bool PourTous;
  return DestinatairePourTous(ANumero, PourTous, &TypeRelationEleveResponsable::AccesEspaceParents);
}
bool TGestionResponsable::EstResponsableAccesParent(Cardinal N, bool& APourTous) {
  return DestinatairePourTous(N, APourTous, &TypeRelationEleveResponsable::AccesEspaceParents);
}
bool TGestionResponsable::EstDestinataireBulletin(Cardinal N, bool& APourTous) {
  return DestinatairePourTous(N, APourTous, &TypeRelationEleveResponsable::DestinataireBulletin);
}
bool TGestionResponsable::EstDestinataireInfosEleve(Cardinal N, bool& APourTous) {
  return DestinatairePourTous(N, APourTous, &TypeRelationEleveResponsable::DestinataireInfosEleve);
}
bool TGestionResponsable::EstDestinataireInfosProfesseur(Cardinal N, bool& APourTous) {
  return DestinatairePourTous(N, APourTous, &TypeRelationEleveResponsable::DestinataireInfosProfesseur);
}

bool TGestionResponsable::EstDestinataireInfosGenerales(Cardinal ANumero) {
  TXiResponsable* T = TableResponsables();
  if (!T) throw EExceptionArticleInexistant(nullptr, ANumero);
  return T->Lire(ANumero).DestinataireInfosGenerales;
}

namespace {

// The copy of the stored base's file as read, beside it, named after the version read
// ("<name>.lu-<version><extension>"); made once, kept when it already exists. True for a base
// read from no file (nothing to copy); false when the copy fails.
bool CopieDuFichierLu(TNetBase* ANetBase, const TypeVersion& AVersionLue) {
  if (ANetBase->GetNomFichier().empty()) return true;
  namespace fs = std::filesystem;
  const fs::path Source(ANetBase->GetNomFichier());
  String Version;
  for (size_t I = 0; I < AVersionLue.Numeros.size(); ++I)
    Version += (I ? u"." : u"") + IntToStr(static_cast<Integer>(AVersionLue.Numeros[I]));
  const fs::path Copie = Source.parent_path() / (Source.stem().u16string() + u".lu-" + Version + Source.extension().u16string());
  std::error_code E;
  if (fs::exists(Copie, E)) return true;
  if (!fs::exists(Source, E)) return false;
  return fs::copy_file(Source, Copie, E) && !E;
}

}  // namespace

bool PreparerSuppressionsApresChargement(TNetBase* ANetBase, const TypeVersion& AVersionLue, const String& ATable) {
  if (!ANetBase || CopieDuFichierLu(ANetBase, AVersionLue)) return true;
  AjouterEvenementSiPublie(u"Base", u"Anomalie", ATable + u" conservés : copie du fichier lu impossible",
                           ANetBase->GetNomFichier(), 1);
  return false;
}

void JournaliserSuppressionApresChargement(const String& ATable, Cardinal AIdent, const String& ARaison) {
  AjouterEvenementSiPublie(u"Base", u"Information",
                           u"Suppression après chargement : " + ATable + u" " + IntToStr(static_cast<Integer>(AIdent)),
                           ARaison, 1);
}

void SupprimerResponsablesApresChargement(const TCardinalDynArray& AResponsables, const String& ARaison,
                                          const TypeVersion& AVersionLue, TNetBase* ANetBase) {
  TXiResponsable* T = TableResponsables();
  if (AResponsables.empty() || !T || !PreparerSuppressionsApresChargement(ANetBase, AVersionLue, u"RESPONSABLE")) return;
  for (Cardinal N : AResponsables) JournaliserSuppressionApresChargement(u"RESPONSABLE", T->IdentDeNumeroExistant(N), ARaison);
  SupprimerTableauResponsables(AResponsables);
}

void TGestionResponsable::TraitementApresChargementBase(const TypeVersion& AVersionLue, TNetBase* ANetBase) {
  if (!VersionInferieure(AVersionLue, CreerVersion({11, 0, 0, 5}))) return;
  SupprimerResponsablesApresChargement(TListeResponsable::GetListeArticleNonAffectes(),
                                       u"responsable sans élève (base antérieure à 11.0.0.5)", AVersionLue, ANetBase);
}

void InstallerTraitementApresChargementResponsables() {
  DefinirEtapeClientServeur(EMV_Responsables, [](const TypeVersion& AVersion, TNetBaseClientServeurVLT& ABase) -> Integer {
    const Integer Avant = TResponsable::GetNombreDArticles();
    TGestionResponsable::TraitementApresChargementBase(AVersion, &ABase);
    return Avant - TResponsable::GetNombreDArticles();
  });
}

// --- TGestionExtractionResponsable

bool TGestionExtractionResponsable::EstExtrait(Cardinal ANumero) {
  TXiResponsable* T = TableResponsables();
  return T && T->ArticleExiste(ANumero) && T->Lire(ANumero).EstExtrait;
}

void TGestionExtractionResponsable::ModifierExtractionDeResponsable(Cardinal ANumero, bool AExtraire) {
  ChangerExtraction([&](TXiResponsable& T) { PoserExtrait(T, ANumero, AExtraire); });
}

void TGestionExtractionResponsable::ModifierExtractionDeTousLesResponsables(bool AExtraire) {
  ChangerExtraction([&](TXiResponsable& T) {
    for (Cardinal N : DansOrdreNoms(false)) PoserExtrait(T, N, AExtraire);
  });
}

void TGestionExtractionResponsable::ModifierExtractionDesResponsablesSelectionnes(const TCardinalDynArray& ANumeros,
                                                                                   bool AExtraire) {
  ChangerExtraction([&](TXiResponsable& T) {
    if (AExtraire)
      for (Cardinal N : DansOrdreNoms(false)) PoserExtrait(T, N, false);
    for (Cardinal N : ANumeros) PoserExtrait(T, N, AExtraire);
  });
}

void TGestionExtractionResponsable::ModifierExtractionResponsablesDeLaListePourAffichage(const TCardinalDynArray& ANumeros,
                                                                                          bool AExtraire) {
  ChangerExtraction([&](TXiResponsable& T) {
    for (Cardinal N : DansOrdreNoms(false)) PoserExtrait(T, N, !AExtraire);
    for (Cardinal N : ANumeros) PoserExtrait(T, N, AExtraire);
  });
}

TCardinalDynArray TGestionExtractionResponsable::GetListeDIdentDeTousLesArticles() {
  TCardinalDynArray R;
  TXiResponsable* T = TableResponsables();
  if (!T) return R;
  TypeParcoursXi P;
  T->InitialiserParcours(P);
  while (T->Suivant(P)) R.push_back(T->ArticleParcours(P)->FContenu.Ident);
  std::sort(R.begin(), R.end());
  return R;
}

void TGestionExtractionResponsable::ExtraireLesResponsablesNonAffectes() {
  ModifierExtractionResponsablesDeLaListePourAffichage(TListeResponsable::GetListeArticleNonAffectes(), true);
}

// --- Wrappers

bool CreerResponsableCourant(const String& ANom, const String& APrenoms, const String& AAdresse1, Cardinal ANumeroCivilite) {
  Cardinal N = 0;
  if (!AppelServiceVlt<IServiceResponsable>([&](IServiceResponsable& S) { S.Creer(ANom, APrenoms, AAdresse1, ANumeroCivilite, N); }))
    return false;
  TXiResponsable* T = TableResponsables();
  return T && T->ArticleExiste(N) && T->Courant().Acceder(N);
}

bool CreerResponsableParService(const TypeResponsable& M, const TypeCoordonnees& ACoordonnees, Cardinal& ANumero) {
  ANumero = 0;
  if (!AppelServiceVlt<IServiceResponsable>([&](IServiceResponsable& S) {
        S.CreerAvecInfosCompletAuthDefaut(M.Nom, M.Prenoms, M.NumeroSituation, M.NumeroCivilite, M.NumeroProfession,
                                          M.IdPrv, M.EstDelegue, M.DestinataireInfosGenerales, M.NbEnfantsACharge,
                                          M.NbEnfantsSecondDegre, M.NbEnfantsEtablissement, ACoordonnees, ANumero);
      }))
    return false;
  TXiResponsable* T = TableResponsables();
  if (T && T->ArticleExiste(ANumero) && T->Lire(ANumero).EstExtrait != M.EstExtrait)
    TGestionExtractionResponsable::ModifierExtractionDeResponsable(ANumero, M.EstExtrait);
  return true;
}

bool CreerResponsableCourantParService(const TypeResponsable& AModele, const TypeCoordonnees& ACoordonnees) {
  Cardinal N = 0;
  TXiResponsable* T = TableResponsables();
  return CreerResponsableParService(AModele, ACoordonnees, N) && T && T->Courant().Acceder(N);
}

#define QV_ENVELOPPE_RESPONSABLE_(Nom, Operation, Type)                                                          \
  bool Nom(Cardinal ANumero, Type AValeur) {                                                                     \
    return AppelServiceVlt<IServiceResponsable>([&](IServiceResponsable& S) { S.Operation(ANumero, AValeur); }); \
  }
QV_ENVELOPPE_RESPONSABLE_(ModifierNomResponsable, ModifierNom, const String&)
QV_ENVELOPPE_RESPONSABLE_(ModifierPrenomsResponsable, ModifierPrenoms, const String&)
QV_ENVELOPPE_RESPONSABLE_(ModifierDestinataireInfosGeneralesResponsable, ModifierDestinataireInfosGenerales, bool)
QV_ENVELOPPE_RESPONSABLE_(ModifierAutorisationCourrierPapierResponsable, ModifierAutorisationCourrierPapier, bool)
QV_ENVELOPPE_RESPONSABLE_(ModifierLoginENTResponsable, ModifierLoginENT, const String&)
QV_ENVELOPPE_RESPONSABLE_(ModifierIdPrvResponsable, ModifierIdPrv, Cardinal)
QV_ENVELOPPE_RESPONSABLE_(ModifierNbEnfantsAChargeResponsable, ModifierNbEnfantsACharge, Cardinal)
QV_ENVELOPPE_RESPONSABLE_(ModifierNbEnfantsSecondDegreResponsable, ModifierNbEnfantsSecondDegre, Cardinal)
QV_ENVELOPPE_RESPONSABLE_(ModifierNbEnfantsEtablissementResponsable, ModifierNbEnfantsEtablissement, Cardinal)
#undef QV_ENVELOPPE_RESPONSABLE_

bool SupprimerResponsable(Cardinal ANumero) {
  return AppelServiceVlt<IServiceResponsable>([&](IServiceResponsable& S) { S.Supprimer(ANumero); });
}

bool SupprimerTableauResponsables(const TCardinalDynArray& ANumeros) {
  if (ANumeros.empty()) return true;
  return AppelServiceVlt<IServiceResponsable>(
      [&](IServiceResponsable& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

void AffecterIdPrvResponsable(Cardinal ANumero, Cardinal AIdPrv) {
  TXiResponsable* T = TableResponsables();
  if (!T) return;
  if (AIdPrv != cIdPrvResponsableAucun) {
    const Cardinal Detenteur = T->GetNumeroParIdPrv(AIdPrv);
    if (Detenteur != 0 && Detenteur != ANumero) ModifierIdPrvResponsable(Detenteur, cIdPrvResponsableAucun);
  }
  ModifierIdPrvResponsable(ANumero, AIdPrv);
}

}  // namespace qv
