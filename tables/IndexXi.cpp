#include "tables/IndexXi.h"

#include <algorithm>
#include <span>

#include "core/OptionsLibrairies.h"
#include "core/ResourceString.h"
#include "tables/MergeSort.h"

namespace qv {

QV_RESOURCESTRING(SErreurTri, u"Erreur de tri !")
QV_RESOURCESTRING(SErreurTriModeIndexation, u"Erreur de tri (mode indexation) !")
QV_RESOURCESTRING(SErreurTriDoublon, u"Erreur de tri (doublon) !")
QV_RESOURCESTRING(SErreurTriNumeros, u"Erreur de tri (numéros articles sur tri non unique)")

namespace {
// From this many pending entries, a merge rebuilds the sorted list in one pass.
constexpr Integer CSeuilFusionReconstruite = 8;
}  // namespace


std::unique_ptr<TFiltreChampBool> detail::CreerFiltreChampBool(const TInfosChamps& AInfos, StringView AChamp,
                                                               TypeModeIndexation AMode, bool ASurFaux) {
  const TInfoChamp* LChamp = AInfos.GetInfoChamp(AChamp);
  if (!LChamp || LChamp->FSize != 1) throw EExceptionErreurCreationIndex(Texte(SChampInexistantIndex, {AChamp}));
  return ASurFaux ? std::make_unique<TFiltreChampBool>(LChamp->FOffset, AMode, modeNonIndexe)
                  : std::make_unique<TFiltreChampBool>(LChamp->FOffset, modeNonIndexe, AMode);
}

// ---------------------------------------------------------------------------------------------
// TIndexXi

QV_DEFINIR_CLASSE(TIndexXi, THookXi)

TIndexXi::~TIndexXi() = default;

String TIndexXi::ToString() const {
  String R = ClasseObjet().NomClasse();
  if (FComparateur) R += u" " + FComparateur->ToString();
  return R;
}

// ---------------------------------------------------------------------------------------------
// TIndexCreation_

QV_DEFINIR_CLASSE(TIndexCreation_, TIndexXi)

Cardinal TIndexCreation_::NumeroDeRang(Integer ARang) {
  const Integer C = static_cast<Integer>(FXi->NombreArticles());
  if (ARang <= 0 || ARang > C) return 0;
  const TEnsemble_Transactionnel& L = FXi->NumerosLibres();
  const Integer F = L.Count();
  const Cardinal R = static_cast<Cardinal>(ARang);
  if (F == 0) return R;
  if (R >= L[F - 1]) return R + static_cast<Cardinal>(F);
  if (F < 8) {
    Cardinal V = R;
    for (Integer I = 0; I < F; ++I) {
      if (L[I] > V) break;
      ++V;
    }
    return V;
  }
  // The live numbers below the free number at position i are f(i) - i - 1; the result lies
  // after every free number that has fewer than ARang live numbers below it.
  Integer Lo = 0, Hi = F;
  while (Lo < Hi) {
    const Integer M = Lo + (Hi - Lo) / 2;
    if (L[M] - static_cast<Cardinal>(M) - 1 < R)
      Lo = M + 1;
    else
      Hi = M;
  }
  return R + static_cast<Cardinal>(Lo);
}

Integer TIndexCreation_::RangDeNumero(Cardinal ANumero) {
  if (!FXi->ArticleExiste(ANumero)) return 0;
  const Integer P = FXi->NumerosLibres().Find(ANumero);
  // Absent from the free numbers: -(number of free numbers below it) - 1.
  return static_cast<Integer>(ANumero) + (P + 1);
}

void TIndexCreation_::Suivant(Integer& ARang, Cardinal& ANumero) {
  ++ARang;
  ANumero = NumeroDeRang(ARang);
}

// ---------------------------------------------------------------------------------------------
// TIndexComparaison_: construction

QV_DEFINIR_CLASSE(TIndexComparaison_, TIndexXi)

TIndexComparaison_::TIndexComparaison_(TXi_* AXi, std::unique_ptr<TFiltreChampBool> AFiltre,
                                       TFonctionModeIndexation AModeIndexation, void* ADonneesMode,
                                       std::unique_ptr<TComparateurChamps> AComparateur)
    : TIndexXi(AXi), FModeIndexation(AModeIndexation), FDonneesMode(ADonneesMode), FFiltre(std::move(AFiltre)) {
  FChampsCle = AComparateur->GetChamps();
  FComparateur = std::move(AComparateur);
  FXi->AjouterHook(this);
}

TIndexComparaison_::TIndexComparaison_(TXi_* AXi, std::unique_ptr<TFiltreChampBool> AFiltre,
                                       TFonctionModeIndexation AModeIndexation, void* ADonneesMode,
                                       TFonctionComparaison AComparaison, std::vector<const TInfoChamp*> AChampsCle)
    : TIndexXi(AXi),
      FChampsCle(std::move(AChampsCle)),
      FModeIndexation(AModeIndexation),
      FDonneesMode(ADonneesMode),
      FFiltre(std::move(AFiltre)) {
  FComparaison = std::move(AComparaison);
  FXi->AjouterHook(this);
}

bool TIndexComparaison_::EstUnique() const noexcept {
  if (FFiltre && FModeIndexation == &TFiltreChampBool::Mode)
    return FFiltre->FVals[0] == modeUnique || FFiltre->FVals[1] == modeUnique;
  return FModeIndexation == &TAuxDeclIndex::DeclIndexUnique;
}

// ---------------------------------------------------------------------------------------------
// Searches

Integer TIndexComparaison_::ComparerEntrees(Cardinal A, Cardinal B) const {
  const void* CA = Contenu(A);
  const void* CB = Contenu(B);
  if (const Integer R = Comparer(CA, CB, 0); R != 0) return R;
  const TypeModeIndexation MA = ModeIndexation(CA), MB = ModeIndexation(CB);
  if (MA != MB) return MA < MB ? -1 : 1;
  return A < B ? -1 : (A > B ? 1 : 0);
}

Integer TIndexComparaison_::Chercher(const void* ACle, TypeModeIndexation AMode, Cardinal ANumero, Integer AN,
                                     bool& AEgal, Integer ADebut) {
  Fusionner();
  const Cardinal* LItems = FListeTriee.Donnees();
  Integer Lo = ADebut, Hi = FListeTriee.Count();
  AEgal = false;
  bool LDernierEgal = false;
  while (Lo < Hi) {
    const Integer M = Lo + (Hi - Lo) / 2;
    const Cardinal N = LItems[M];
    const void* LEntree = Contenu(N);
    const Integer R = Comparer(LEntree, ACle, AN);
    LDernierEgal = R == 0;
    if (R > 0) {
      Hi = M;
    } else if (R < 0) {
      Lo = M + 1;
    } else {
      AEgal = true;
      const TypeModeIndexation LModeEntree = ModeIndexation(LEntree);
      if (AMode < LModeEntree || (AMode == LModeEntree && N >= ANumero))
        Hi = M;
      else
        Lo = M + 1;
    }
  }
  if (LDernierEgal) FCacheRang = Hi + 1;
  return Hi + 1;
}

Integer TIndexComparaison_::ChercherExact(const void* AContenu, TypeModeIndexation AMode, Cardinal ANumero) {
  bool LEgal;
  const Integer R = Chercher(AContenu, AMode, ANumero, 0, LEgal);
  return R <= FListeTriee.Count() && FListeTriee.Donnees()[R - 1] == ANumero ? R : 0;
}

Integer TIndexComparaison_::RangDeCle(const void* ACle, Integer AN, bool& AExiste) {
  return Chercher(ACle, modeNonIndexe, 0, AN, AExiste);
}

Cardinal TIndexComparaison_::NumeroDeCle(const void* ACle, Integer AN) {
  bool LExiste;
  const Integer R = RangDeCle(ACle, AN, LExiste);
  return LExiste && R <= FListeTriee.Count() ? FListeTriee.Donnees()[R - 1] : 0;
}

Integer TIndexComparaison_::PlageDeCle(const void* ACle, Integer AN, Integer& APremier) {
  bool LExiste;
  APremier = RangDeCle(ACle, AN, LExiste) - 1;
  if (!LExiste) return 0;
  const Cardinal* LItems = FListeTriee.Donnees();
  Integer P = APremier;
  while (P < FListeTriee.Count() && Comparer(Contenu(LItems[P]), ACle, AN) == 0) ++P;
  return P - APremier;
}

Integer TIndexComparaison_::NombreArticlesDeCle(const void* ACle, Integer AN) {
  Integer LPremier;
  return PlageDeCle(ACle, AN, LPremier);
}

TCardinalDynArray TIndexComparaison_::ListeNumerosDeCle(const void* ACle, Integer AN) {
  Integer LPremier;
  const Integer N = PlageDeCle(ACle, AN, LPremier);
  if (N == 0) return {};
  const Cardinal* LItems = FListeTriee.Donnees() + LPremier;
  return TCardinalDynArray(LItems, LItems + N);
}

TArrayArticles_ TIndexComparaison_::ListeArticlesDeCle(const void* ACle, Integer AN) {
  TArrayArticles_ R;
  for (Cardinal N : ListeNumerosDeCle(ACle, AN)) R.push_back(FXi->ListeArticles().Get(static_cast<Integer>(N) - 1));
  return R;
}

TCardinalDynArray TIndexComparaison_::TrierNumerosSelonIndex(TTableauOuvert<Cardinal> ANumeros, bool ASansDoublons) {
  TCardinalDynArray R;
  R.reserve(ANumeros.size());
  for (Cardinal N : ANumeros)
    if (FXi->ArticleExiste(N) && ModeIndexation(Contenu(N)) != modeNonIndexe) R.push_back(N);
  const auto LOrdre = [this](const Cardinal& A, const Cardinal& B) { return ComparerEntrees(A, B); };
  TMergeSort<Cardinal, decltype(LOrdre)>::Sort(std::span<Cardinal>(R), LOrdre);
  if (ASansDoublons) R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

bool TIndexComparaison_::AutreCleEgale(const void* AContenu, Integer APos, Cardinal ANumero) const {
  const Cardinal* LItems = FListeTriee.Donnees();
  const Integer C = FListeTriee.Count();
  const auto Egale = [&](Integer P) {
    return P >= 0 && P < C && LItems[P] != ANumero && Comparer(Contenu(LItems[P]), AContenu, 0) == 0;
  };
  const auto EstSoi = [&](Integer P) { return P >= 0 && P < C && LItems[P] == ANumero; };
  return Egale(APos - 1) || Egale(APos) || (EstSoi(APos - 1) && Egale(APos - 2)) || (EstSoi(APos) && Egale(APos + 1));
}

// ---------------------------------------------------------------------------------------------
// Pending entries

void TIndexComparaison_::Fusionner() {
  const Integer N = FEnAttente.Count();
  if (N == 0) return;
  VerifierTriSiDemande();
  bool LEgal;
  if (N == 1) {
    const Cardinal LNumero = FEnAttente[0];
    const void* LContenu = Contenu(LNumero);
    FEnAttente.Clear();
    const Integer R = Chercher(LContenu, modeNonUnique, LNumero, 0, LEgal);
    FListeTriee.Insert(R - 1, LNumero);
  } else {
    std::vector<Cardinal> LNumeros = FEnAttente.Items();
    FEnAttente.Clear();
    const auto LOrdre = [this](const Cardinal& A, const Cardinal& B) { return ComparerEntrees(A, B); };
    TMergeSort<Cardinal, decltype(LOrdre)>::Sort(std::span<Cardinal>(LNumeros), LOrdre);
    if (N < CSeuilFusionReconstruite) {
      Integer LDebut = 0;
      for (Cardinal LNumero : LNumeros) {
        const Integer R = Chercher(Contenu(LNumero), modeNonUnique, LNumero, 0, LEgal, LDebut);
        FListeTriee.Insert(R - 1, LNumero);
        LDebut = R;
      }
    } else {
      // The same positions, each search starting where the previous one ended, but the list is
      // rebuilt once instead of shifted for every entry.
      const Integer C = FListeTriee.Count();
      const Cardinal* LItems = FListeTriee.Donnees();
      std::vector<Cardinal> LFusion;
      LFusion.reserve(static_cast<size_t>(C) + LNumeros.size());
      Integer LDebut = 0;
      for (Cardinal LNumero : LNumeros) {
        const Integer P = Chercher(Contenu(LNumero), modeNonUnique, LNumero, 0, LEgal, LDebut) - 1;
        LFusion.insert(LFusion.end(), LItems + LDebut, LItems + P);
        LFusion.push_back(LNumero);
        LDebut = P;
      }
      LFusion.insert(LFusion.end(), LItems + LDebut, LItems + C);
      FListeTriee.Assign(LFusion);
    }
  }
  VerifierTriSiDemande();
}

void TIndexComparaison_::VerifierTriSiDemande() const {
  if (OptionsLibrairiesCourantes.xi.verifindexes) VerifierTri();
}

void TIndexComparaison_::VerifierTri() const {
  const Cardinal* LItems = FListeTriee.Donnees();
  for (Integer I = 0; I + 1 < FListeTriee.Count(); ++I) {
    const Cardinal A = LItems[I], B = LItems[I + 1];
    const void* CA = Contenu(A);
    const void* CB = Contenu(B);
    const Integer R = Comparer(CA, CB, 0);
    if (R > 0) throw Exception(Texte(SErreurTri));
    if (R < 0) continue;
    const TypeModeIndexation MA = ModeIndexation(CA), MB = ModeIndexation(CB);
    if (MA > MB) throw Exception(Texte(SErreurTriModeIndexation));
    if (MA == modeUnique && MB == modeUnique) throw Exception(Texte(SErreurTriDoublon));
    if (MA == modeNonUnique && MB == modeNonUnique && A >= B) throw Exception(Texte(SErreurTriNumeros));
  }
}

// ---------------------------------------------------------------------------------------------
// Reads

Cardinal TIndexComparaison_::NumeroDeRang(Integer ARang) {
  Fusionner();
  return ARang >= 1 && ARang <= FListeTriee.Count() ? FListeTriee.Donnees()[ARang - 1] : 0;
}

Integer TIndexComparaison_::RangDeNumero(Cardinal ANumero) {
  Fusionner();
  const Cardinal* LItems = FListeTriee.Donnees();
  const Integer C = FListeTriee.Count();
  if (FCacheRang >= 1 && FCacheRang <= C && LItems[FCacheRang - 1] == ANumero) return FCacheRang;
  if (FCacheRang >= 0 && FCacheRang < C && LItems[FCacheRang] == ANumero) return ++FCacheRang;
  if (!FXi->ArticleExiste(ANumero)) return 0;
  const void* LContenu = Contenu(ANumero);
  const TypeModeIndexation LMode = ModeIndexation(LContenu);
  if (LMode == modeNonIndexe) return 0;
  const Integer R = ChercherExact(LContenu, LMode, ANumero);
  if (R > 0) FCacheRang = R;
  return R;
}

TCardinalDynArray TIndexComparaison_::ListeNumeros() {
  Fusionner();
  return FListeTriee.Items();
}

Integer TIndexComparaison_::NombreArticles() {
  Fusionner();
  return FListeTriee.Count();
}

void TIndexComparaison_::Suivant(Integer& ARang, Cardinal& ANumero) {
  Fusionner();
  const Integer LAncien = ARang;
  ++ARang;
  if (ARang > FListeTriee.Count()) {
    ANumero = 0;
    return;
  }
  const Cardinal* LItems = FListeTriee.Donnees();
  if (LAncien >= 1 && LItems[LAncien - 1] == ANumero) {
    ANumero = LItems[ARang - 1];
    return;
  }
  // The current article moved: go on after its new rank, or end.
  const Integer LRang = RangDeNumero(ANumero);
  ANumero = LRang > LAncien ? NumeroDeRang(LRang + 1) : 0;
}

// ---------------------------------------------------------------------------------------------
// Hook operations

bool TIndexComparaison_::AvantCreation(Cardinal ANumero, const void* AEnregistrement) {
  FMode = ModeIndexation(AEnregistrement);
  if (FMode != modeUnique) return true;
  // A key above the last one (a base read back in order, identifiers counted up) goes at the
  // end without a search.
  Fusionner();
  const Integer LNombre = FListeTriee.Count();
  if (LNombre > 0 && Comparer(Contenu(FListeTriee.Donnees()[LNombre - 1]), AEnregistrement, 0) < 0) {
    FPosNouveau = LNombre;
    return true;
  }
  bool LEgal;
  const Integer R = Chercher(AEnregistrement, modeUnique, ANumero, 0, LEgal);
  if (LEgal) return false;
  FPosNouveau = R - 1;
  return true;
}

void TIndexComparaison_::ApresCreation(Cardinal ANumero) {
  switch (FMode) {
    case modeUnique:
      FListeTriee.Insert(FPosNouveau, ANumero);
      VerifierTriSiDemande();
      break;
    case modeNonUnique:
      FEnAttente.Add(ANumero);
      break;
    default:
      break;
  }
}

void TIndexComparaison_::LocaliserAncien(Cardinal ANumero, const void* AContenu, TypeModeIndexation AMode) {
  FPosAncien = -1;
  if (AMode == modeNonIndexe) {
    FEtatAncien = eaNonIndexe;
  } else if (FEnAttente.Contains(ANumero)) {
    FEtatAncien = eaEnAttente;
  } else {
    // An article created before the index was declared is in neither.
    const Integer R = ChercherExact(AContenu, AMode, ANumero);
    FEtatAncien = R > 0 ? eaListeTriee : eaAucun;
    FPosAncien = R - 1;
  }
}

bool TIndexComparaison_::AvantModification(Cardinal ANumero, const void* AContenuActuel, const void* ANouveau) {
  FMode = ModeIndexation(ANouveau);
  const TypeModeIndexation LAncien = ModeIndexation(AContenuActuel);
  FInchange = FMode == LAncien && (LAncien == modeNonIndexe || Comparer(AContenuActuel, ANouveau, 0) == 0);
  if (FInchange) return true;
  // Merged first, so that no later search moves the old entry.
  Fusionner();
  LocaliserAncien(ANumero, AContenuActuel, LAncien);
  if (FMode != modeUnique) return true;
  bool LEgal;
  const Integer R = Chercher(ANouveau, modeUnique, ANumero, 0, LEgal);
  if (LEgal && AutreCleEgale(ANouveau, R - 1, ANumero)) return false;
  FPosNouveau = R - 1;
  return true;
}

void TIndexComparaison_::ApresModification(Cardinal ANumero) {
  if (FInchange) return;
  bool LPlace = false;
  switch (FEtatAncien) {
    case eaEnAttente:
      if (FMode == modeNonUnique)
        LPlace = true;
      else
        FEnAttente.Remove(ANumero);
      break;
    case eaListeTriee:
      if (FMode == modeUnique) {
        const Integer LVers = FPosAncien < FPosNouveau ? FPosNouveau - 1 : FPosNouveau;
        FListeTriee.MovePos(FPosAncien, LVers);
        LPlace = true;
        VerifierTriSiDemande();
      } else {
        FListeTriee.Delete(FPosAncien);
      }
      break;
    default:
      break;
  }
  if (LPlace) return;
  if (FMode == modeUnique) {
    FListeTriee.Insert(FPosNouveau, ANumero);
    VerifierTriSiDemande();
  } else if (FMode == modeNonUnique) {
    FEnAttente.Add(ANumero);
  }
}

bool TIndexComparaison_::AvantSuppression(Cardinal ANumero, const void* AContenu) {
  LocaliserAncien(ANumero, AContenu, ModeIndexation(AContenu));
  return true;
}

void TIndexComparaison_::ApresSuppression(Cardinal ANumero) {
  if (FEtatAncien == eaEnAttente)
    FEnAttente.Remove(ANumero);
  else if (FEtatAncien == eaListeTriee)
    FListeTriee.Delete(FPosAncien);
}

void TIndexComparaison_::Vider() {
  FEnAttente.Clear();
  FListeTriee.Clear();
}

std::unique_ptr<TObjIntf> TIndexComparaison_::InitTransaction() {
  FEnAttente.InitTrans();
  FListeTriee.InitTrans();
  return nullptr;
}

void TIndexComparaison_::AnnulerTransaction(TObjIntf*) {
  FEnAttente.Rollback();
  FListeTriee.Rollback();
}

void TIndexComparaison_::ValiderTransaction(TObjIntf*) {
  FEnAttente.Commit();
  FListeTriee.Commit();
}

// ---------------------------------------------------------------------------------------------
// TIndexComparaisonInterne_

QV_DEFINIR_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_)

String TIndexComparaisonInterne_::ToString() const { return u"IndexReferencement : " + TIndexComparaison_::ToString(); }

// ---------------------------------------------------------------------------------------------
// TypeParcoursXi

void TypeParcoursXi::Initialiser(TIndexXi* AIndex) {
  FIndex = AIndex;
  FXi = AIndex->Xi();
  FRang = 1;
  FNumero = AIndex->NumeroDeRang(1);
  FEtat = 0;
}

bool TypeParcoursXi::InitialiserSurCle(TIndexComparaison_* AIndex, const void* ACle, Integer AN) {
  FIndex = AIndex;
  FXi = AIndex->Xi();
  bool LExiste;
  FRang = AIndex->RangDeCle(ACle, AN, LExiste);
  FNumero = FRang >= 1 ? AIndex->NumeroDeRang(FRang) : 0;
  FEtat = 0;
  return LExiste;
}

bool TypeParcoursXi::Suivant() {
  if (FEtat == 0 && FXi && FXi->ArticleExiste(FNumero)) {
    FEtat = 1;
    return true;
  }
  if (FEtat == 1) {
    FIndex->Suivant(FRang, FNumero);
    if (FNumero != 0) return true;
  }
  FNumero = 0;
  FEtat = 2;
  return false;
}

bool TypeParcoursXi::SuivantEtLire(void* ABuffer) {
  if (!Suivant()) return false;
  FXi->LireArticle(FNumero, ABuffer);
  return true;
}

}  // namespace qv
