#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"

#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/TableDor_EtablissementBase.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

namespace {

Integer ComparerDates(TDateTime A, TDateTime B) { return A < B ? -1 : (A > B ? 1 : 0); }

// The separator of first names that the rule recognises.
constexpr char16_t cSeparateurPrenoms = u'\x14';

void TraiterPrenom(const String& APrenom1, const String& APrenomDB, String& APrenom) {
  if (APrenom.empty()) APrenom = APrenomDB;
  if (APrenom == APrenom1) APrenom.clear();
}

// APrenom begins APrenom1 or one of its names after the separator.
bool CommenceUnPrenom(const String& APrenom1, const String& APrenom) {
  for (size_t P = APrenom1.find(APrenom); P != String::npos; P = APrenom1.find(APrenom, P + 1))
    if (P == 0 || APrenom1[P - 1] == cSeparateurPrenoms) return true;
  return false;
}

// The search answers False when it raised: the exception is journalled and the import goes on.
template <class F>
Boolean Garder(const char16_t* ALieu, F&& ARecherche) {
  try {
    return ARecherche();
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(ALieu);
    return false;
  }
}

}  // namespace

TXiCorrespondanceEleve::TXiCorrespondanceEleve() {
  FIndex = CreerIndexAvecComparaison(false, [](const TypeCorrespondanceEleve& A, const TypeCorrespondanceEleve& B,
                                               Integer ANiveau) {
    Integer R = ComparerTextes(A.NomEleveImport, B.NomEleveImport, STX_SansCasse);
    if (R != 0 || ANiveau == 1) return R;
    R = ComparerTextes(A.PrenomEleveImport, B.PrenomEleveImport, STX_SansCasse);
    if (R != 0 || ANiveau == 2) return R;
    return ComparerDates(A.DateNaisEleveImport, B.DateNaisEleveImport);
  });
}

TUtilitaireCorrespondanceEleve::TUtilitaireCorrespondanceEleve(TBaseXiVlt* ABaseXiDest, TypeImport ATypeImport,
                                                               TypeSetDonneeImportKRT AInfosKRT)
    : FBaseXiDest(ABaseXiDest), FTypeImport(ATypeImport) {
  if (ATypeImport == tiKRT) FInfosKRT = AInfosKRT;
  FCreationAutorisee = FInfosKRT.Contient(I_KRT_Eleve);
  FModificationAutorisee = FInfosKRT.Contient(I_KRT_MAJEleve);
}

Cardinal TUtilitaireCorrespondanceEleve::Enregistrer(const String& ANomEleve, const String& APrenomEleve,
                                                     TDateTime ADateNaissance, Cardinal ACandidat) {
  TypeCorrespondanceEleve Ligne{};
  Ligne.NomEleveImport = ANomEleve;
  Ligne.PrenomEleveImport = APrenomEleve;
  Ligne.DateNaisEleveImport = ADateNaissance;
  Ligne.NumeroEleveVLT = ACandidat;
  Ligne.Correspond = true;
  return AjouterCorresponanceEleve(Ligne);
}

void TUtilitaireCorrespondanceEleve::PlacerCurseur(Cardinal ANumeroEleve) {
  // 0 leaves no student current.
  FBaseXiDest->Table<TXiEleve>()->Courant().Acceder(ANumeroEleve);
}

Boolean TUtilitaireCorrespondanceEleve::TrouverElevesDeMemeNumeroNational(const String& ANomEleve,
                                                                         const String& APrenomEleve,
                                                                         TDateTime ADateNaissance,
                                                                         const String& ANoNational,
                                                                         Cardinal& ANumeroCorrespondanceTrouve) {
  return Garder(u"TrouverElevesDeMemeNumeroNational", [&]() -> Boolean {
    if (ANoNational.empty()) return false;
    const Cardinal Candidat = FBaseXiDest->Table<TXiEleve>()->ChercherParNumeroNational(ANoNational);
    if (Candidat == 0) return false;
    ANumeroCorrespondanceTrouve = Enregistrer(ANomEleve, APrenomEleve, ADateNaissance, Candidat);
    PlacerCurseur(Candidat);
    return true;
  });
}

Boolean TUtilitaireCorrespondanceEleve::TrouverElevesDeMemeNumeroNationalOuIdentSconet(
    const String& ANomEleve, const String& APrenomEleve, TDateTime ADateNaissance, const String& ANoNational,
    Cardinal AIdentSconet, Cardinal& ANumeroCorrespondanceTrouve) {
  if (TrouverElevesDeMemeNumeroNational(ANomEleve, APrenomEleve, ADateNaissance, ANoNational,
                                        ANumeroCorrespondanceTrouve))
    return true;
  return Garder(u"TrouverElevesDeMemeNumeroNationalOuIdentSconet", [&]() -> Boolean {
    if (AIdentSconet == 0) return false;
    TXiEleve& Eleves = *FBaseXiDest->Table<TXiEleve>();
    TypeEleve Cle{};
    Cle.IdentSconet = AIdentSconet;
    Cle.NumeroDefautEtablissementBase = FBaseXiDest->Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal();
    const Cardinal Candidat = Eleves.NumeroDeCle(Eleves.FIndexSconetEtablissementBase, Cle, 2);
    if (Candidat == 0) return false;
    ANumeroCorrespondanceTrouve = Enregistrer(ANomEleve, APrenomEleve, ADateNaissance, Candidat);
    PlacerCurseur(Candidat);
    return true;
  });
}

Boolean TUtilitaireCorrespondanceEleve::TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(
    const String& ANomEleve, const String& APrenomEleve, TDateTime ADateNaissance, Cardinal ANumeroClasse,
    Cardinal& ANumeroCorrespondanceTrouve) {
  return Garder(u"TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff", [&]() -> Boolean {
    TXiEleve& Eleves = *FBaseXiDest->Table<TXiEleve>();
    TypeEleve Cle{};
    Cle.Nom = ANomEleve;
    Cle.Prenom = APrenomEleve;
    Cardinal Garde = Eleves.NumeroDeCle(Eleves.FIndexNomPrenomNaissance, Cle, 2);
    if (Garde == 0) {
      const TCardinalDynArray Homonymes = Eleves.NumerosElevesDeNomEtNaissance(ANomEleve, ADateNaissance);
      if (!Homonymes.empty()) Garde = Homonymes.front();
    }
    if (Garde == 0) return false;
    const auto* Requetes = FBaseXiDest->Requetes<TRequetesEleveVlt>();
    const Cardinal Classe = Requetes ? Requetes->GetClasseDeLEleve(Garde) : 0;
    Cardinal Candidat = 0;
    if (Classe != 0 && Classe == ANumeroClasse) {
      ANumeroCorrespondanceTrouve = Enregistrer(ANomEleve, APrenomEleve, ADateNaissance, Garde);
      Candidat = Garde;
    }
    PlacerCurseur(Candidat);
    return Candidat != 0;
  });
}

Cardinal TUtilitaireCorrespondanceEleve::AjouterCorresponanceEleve(const TypeCorrespondanceEleve& ACorrespondance) {
  return FTableCorrespondanceEleve ? FTableCorrespondanceEleve->Creer(ACorrespondance) : 0;
}

Integer TUtilitaireCorrespondanceEleve::NombreCorrespondanceEleve() const {
  return FTableCorrespondanceEleve ? static_cast<Integer>(FTableCorrespondanceEleve->NombreArticles()) : 0;
}

Cardinal TUtilitaireCorrespondanceEleve::NumeroDeLigne(Cardinal ALigne) const {
  if (!FTableCorrespondanceEleve || ALigne == 0 || ALigne > FTableCorrespondanceEleve->NombreArticles()) return 0;
  return FTableCorrespondanceEleve->FIndex->NumeroDeRang(static_cast<Integer>(ALigne));
}

TypeCorrespondanceEleve TUtilitaireCorrespondanceEleve::ContenuDeLigne(Cardinal ALigne) const {
  TypeCorrespondanceEleve R{};
  if (const Cardinal N = NumeroDeLigne(ALigne)) FTableCorrespondanceEleve->LireArticle(N, R);
  return R;
}

Cardinal TUtilitaireCorrespondanceEleve::NumeroEleveVLTDeLigne(Cardinal ALigne) const {
  return ContenuDeLigne(ALigne).NumeroEleveVLT;
}

void TUtilitaireCorrespondanceEleve::ModifierCorrespondDeLigne(Cardinal ALigne) {
  const Cardinal N = NumeroDeLigne(ALigne);
  if (N == 0) return;
  TypeCorrespondanceEleve R = FTableCorrespondanceEleve->Lire(N);
  R.Correspond = !R.Correspond;
  FTableCorrespondanceEleve->Modifier(N, R);
}

void TraiterPrenomsEleveImportDonnees(const String& APrenom1, const String& APrenom2DB, const String& APrenom3DB,
                                      String& APrenom2, String& APrenom3) {
  if (APrenom1.empty()) return;
  TraiterPrenom(APrenom1, APrenom2DB, APrenom2);
  TraiterPrenom(APrenom1, APrenom3DB, APrenom3);
  if (!APrenom2.empty() && CommenceUnPrenom(APrenom1, APrenom2)) APrenom2.clear();
  if (!APrenom3.empty() && CommenceUnPrenom(APrenom1, APrenom3)) APrenom3.clear();
}

}  // namespace qv
