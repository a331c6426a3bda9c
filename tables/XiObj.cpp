#include "tables/XiObj.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <exception>
#include <typeinfo>

#include "core/config/OptionsLibrairies.h"
#include "core/base/ResourceString.h"
#include "tables/ChampsRTTI.h"
#include "tables/IndexXi.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionArticleInexistant)

QV_RESOURCESTRING(SArticleInexistant, u"Article inexistant")
QV_RESOURCESTRING(SAucuneTransactionOuverte, u"Aucune transaction ouverte sur la table %s")

// ---------------------------------------------------------------------------------------------
// EExceptionArticleInexistant

namespace {
String MessageArticleInexistant(const TXi_* AXi) {
  String LMessage = Texte(SArticleInexistant);
  if (OptionsLibrairiesCourantes.debug && AXi) LMessage = AXi->ClasseObjet().NomClasse() + u" " + LMessage;
  return LMessage;
}

// A change remembers by position, in one word, the first 64 hooks it skipped.
constexpr size_t CMaxSautes = 64;

// The bits of the first AN positions (AN at most CMaxSautes).
constexpr uint64_t MasqueDesPremiers(size_t AN) noexcept {
  return AN >= CMaxSautes ? ~uint64_t{0} : (uint64_t{1} << AN) - 1;
}
}  // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi_* AXi, Cardinal ANumero)
    : Exception(MessageArticleInexistant(AXi)), FXi(AXi), FNumeroArticle(ANumero) {}

// ---------------------------------------------------------------------------------------------
// THookXi

QV_DEFINIR_CLASSE(THookXi, TObjIntf)

bool THookXi::AvantCreation(Cardinal, const void*) { return true; }
void THookXi::ApresCreation(Cardinal) {}
bool THookXi::AvantModification(Cardinal, const void*, const void*) { return true; }
void THookXi::ApresModification(Cardinal) {}
bool THookXi::AvantSuppression(Cardinal, const void*) { return true; }
void THookXi::ApresSuppression(Cardinal) {}
void THookXi::Vider() {}

// ---------------------------------------------------------------------------------------------
// TypeTransactionXi

void TypeTransactionXi::Valider() const { FXi->Valider(); }
void TypeTransactionXi::Annuler() const { FXi->Annuler(); }

// ---------------------------------------------------------------------------------------------
// TXi_: construction

QV_DEFINIR_CLASSE(TXi_, TObjIntf)

TXi_::TXi_(const TDescripteurEnregistrement& ADescripteur)
    : FAllocateurBackups(*ADescripteur.FArticle, 5),
      FAllocateurArticles(*ADescripteur.FArticle, 10),
      FAllocateurBufferTmp(*ADescripteur.FEnregistrement, 1),
      FDescripteur(&ADescripteur) {
  const TDescripteurObjet& LClasse = *ADescripteur.FArticle;
  void* LMemoire = ::operator new(LClasse.FTaille, std::align_val_t(LClasse.FAlignement));
  try {
    LClasse.FConstruire(LMemoire);
  } catch (...) {
    ::operator delete(LMemoire, std::align_val_t(LClasse.FAlignement));
    throw;
  }
  FArticleVide = static_cast<TArticleXi_*>(LMemoire);
  try {
    FIndexCreation = std::make_unique<TIndexCreation_>(this);
  } catch (...) {
    LClasse.FDetruire(FArticleVide);
    ::operator delete(LMemoire, std::align_val_t(LClasse.FAlignement));
    throw;
  }
}

TXi_::~TXi_() {
  while (FInfosTransaction || FNbTransactionsEnAttente > 0) Annuler();
  FIndexCreation.reset();
  while (!FHooks.empty()) {
    THookXi* LHook = FHooks.back();
    FHooks.pop_back();
    delete LHook;
  }
  FNumerosLibres.Clear();
  FListeArticles.Clear();
  FAllocateurArticles.Clear();
  FAllocateurBackups.Clear();
  FAllocateurBufferTmp.Clear();
  const TDescripteurObjet& LClasse = *FDescripteur->FArticle;
  LClasse.FDetruire(FArticleVide);
  ::operator delete(static_cast<void*>(FArticleVide), std::align_val_t(LClasse.FAlignement));
}

// ---------------------------------------------------------------------------------------------
// Scalar state

std::unique_ptr<TEtatXi> TXi_::NouvelEtat() const { return std::make_unique<TEtatXi>(); }

void TXi_::SauverEtat(TEtatXi& AEtat) const {
  AEtat.FInfosTransaction = FInfosTransaction;
  AEtat.FNbTransactionsEnAttente = FNbTransactionsEnAttente;
  AEtat.FNbArticles = FNbArticles;
}

void TXi_::CopierEtat(const TEtatXi& ASource) {
  FInfosTransaction = ASource.FInfosTransaction;
  FNbTransactionsEnAttente = ASource.FNbTransactionsEnAttente;
  FNbArticles = ASource.FNbArticles;
}

// ---------------------------------------------------------------------------------------------
// Hooks

void TXi_::AjouterHook(THookXi* AHook) {
  FHooks.push_back(AHook);
  // The levels open now were not begun with it: it is told of none of them.
  AHook->FNiveauxPris = ProfondeurNiveaux();
  FNiveauxPrisHooksMax = std::max(FNiveauxPrisHooksMax, AHook->FNiveauxPris);
  HooksChanges();
}

void TXi_::RetirerHook(THookXi* AHook) {
  const auto I = std::find(FHooks.rbegin(), FHooks.rend(), AHook);
  if (I == FHooks.rend()) return;
  FHooks.erase(std::next(I).base());
  HooksChanges();
  // The open levels forget its backups: it will not be told their end.
  if (std::find(FHooks.begin(), FHooks.end(), AHook) != FHooks.end()) return;
  for (TInfosTransaction* LInfos = FInfosTransaction; LInfos; LInfos = LInfos->Exterieur())
    LInfos->RetirerHookJoint(AHook);
}

void TInfosTransaction::RetirerHookJoint(const THookXi* AHook) noexcept {
  std::erase_if(FBackupsHooks, [&](std::pair<THookXi*, TBackupHookNiveau>& P) {
    if (P.first != AHook) return false;
    if (P.second.FObjet) {
      delete std::exchange(P.second.FObjet, nullptr);
      --FNbBackupsHooks;
    }
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Reads

const TArticleXi_* TXi_::ArticleAbsent(Cardinal ANumero, TypeModeGetArticle AMode) const {
  switch (AMode) {
    case gaNil:
      return nullptr;
    case gaException:
      throw EExceptionArticleInexistant(this, ANumero);
    default:
      return FArticleVide;
  }
}

bool TXi_::LireArticle(Cardinal ANumero, void* ABuffer) const {
  const bool LExiste = ArticleExiste(ANumero);
  FDescripteur->FCopier(ContenuArticle(LExiste ? Article(ANumero) : FArticleVide), ABuffer);
  return LExiste;
}

void TXi_::VerifierArticle(Cardinal ANumero, bool AZeroAutorise) const {
  if (AZeroAutorise && ANumero == 0) return;
  if (!ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
}

void TXi_::VerifierArticle(const TXi_* AXi, Cardinal ANumero, bool AZeroAutorise) {
  if (!AXi) throw EExceptionArticleInexistant(nullptr, ANumero);
  AXi->VerifierArticle(ANumero, AZeroAutorise);
}

TCardinalDynArray TXi_::ListeNumeros() const {
  TCardinalDynArray L(static_cast<size_t>(FNbArticles));
  if (FNumerosLibres.Count() == 0) {
    for (Integer I = 0; I < FNbArticles; ++I) L[static_cast<size_t>(I)] = static_cast<Cardinal>(I + 1);
    return L;
  }
  size_t K = 0;
  const Integer LMax = FNbArticles + FNumerosLibres.Count();
  for (Integer I = 0; I < LMax; ++I)
    if (FListeArticles.Get(I)) L[K++] = static_cast<Cardinal>(I + 1);
  return L;
}

TXi_::TIterateurNumeros& TXi_::TIterateurNumeros::operator++() {
  const Cardinal LMax = FXi->NumeroLePlusHaut();
  do {
    ++FNumero;
  } while (FNumero <= LMax && !FXi->ArticleExiste(FNumero));
  if (FNumero > LMax) FNumero = 0;
  return *this;
}

TXi_::TIterateurNumeros TXi_::begin() const { return ++TIterateurNumeros(this, 0); }

TypeListeCardinal TXi_::FiltrerNumerosExistants(TTableauOuvert<Cardinal> ANumeros) const {
  TypeListeCardinal L;
  for (Cardinal N : ANumeros)
    if (ArticleExiste(N)) L.Ajouter(N);
  return L;
}

void THookXi::SetNiveauxALaDemande() noexcept {
  if (FNiveauxALaDemande) return;
  FNiveauxALaDemande = true;
  if (FXi) FXi->HooksChanges();
}

void THookXi::SetCreationsDifferees(bool ADifferees) noexcept {
  if (FCreationsDifferees == ADifferees) return;
  FCreationsDifferees = ADifferees;
  if (FXi) FXi->HooksChanges();
}

void THookXi::CommencerCleCroissante(uint32_t AOffset, uint32_t AInversion, const void* AEnregistrement,
                                     Cardinal ANumero) noexcept {
  uint32_t LCle;
  std::memcpy(&LCle, static_cast<const std::byte*>(AEnregistrement) + AOffset, sizeof LCle);
  FOffsetCroissant = AOffset;
  FInversionCroissante = AInversion;
  FDerniereCleCroissante = LCle ^ AInversion;
  FDernierNumeroCroissant = ANumero;
  FCleCroissante = true;
}

void TXi_::PrevoirCreations(Integer ANombre) {
  if (ANombre > 0) FListeArticles.Prevoir(static_cast<Integer>(NumeroLePlusHaut()) + ANombre);
}

void TXi_::TerminerChargement() {
  FChargement = false;
  for (size_t I = 0; I < FHooks.size(); ++I) FHooks[I]->FinChargement();
}

std::vector<THookXi*> TXi_::HooksRefusantCreation(const void* AEnregistrement) const {
  const Cardinal LNumero = ProchainNumero();
  std::vector<THookXi*> L;
  const size_t N = FHooks.size();
  for (size_t I = 0; I < N && I < FHooks.size(); ++I)
    if (!FHooks[I]->CreationsDifferees() && !FHooks[I]->AvantCreation(LNumero, AEnregistrement)) L.push_back(FHooks[I]);
  return L;
}

const TInfosChamps* TXi_::GetInfosChamps() const { return &TInfosChamps::DuType(FDescripteur->FInfoType); }

void* TXi_::AllouerBufferTemporaire() { return FAllocateurBufferTmp.AllouerObjet(); }

void TXi_::LibererBufferTemporaire(void* ABuffer) noexcept {
  if (ABuffer) FAllocateurBufferTmp.DetruireObjet(ABuffer);
}

// ---------------------------------------------------------------------------------------------
// Changes

void TXi_::ReinitialiserContenu(void*) {}
bool TXi_::EstModifiable(Cardinal) { return true; }
bool TXi_::EstSupprimable(Cardinal) { return true; }

Cardinal TXi_::Creer(const void* AEnregistrement) { return CreerArticle(AEnregistrement, nullptr); }

Cardinal TXi_::CreerEnDeplacant(void* AEnregistrement) { return CreerArticle(AEnregistrement, AEnregistrement); }

namespace {
// APositions made again, when the hooks changed since AGeneration, as the positions of the hooks
// that APrend takes.
template <class TPrend>
void PositionsDesHooks(const std::vector<THookXi*>& AHooks, uint64_t AGenerationHooks,
                       std::vector<uint32_t>& APositions, uint64_t& AGeneration, TPrend&& APrend) {
  if (AGeneration == AGenerationHooks) return;
  APositions.clear();
  for (size_t I = 0; I < AHooks.size(); ++I)
    if (APrend(*AHooks[I])) APositions.push_back(static_cast<uint32_t>(I));
  AGeneration = AGenerationHooks;
}

// A new article put at its number's place in the list (appended when the list ends before it)
// and counted.
template <class TListe>
void PlacerArticle(TListe& AListe, Integer& ANombre, TArticleXi_* AArticle, Cardinal ANumero) {
  const Integer LPosition = static_cast<Integer>(ANumero) - 1;
  if (LPosition < AListe.Count())
    AListe.Put(LPosition, AArticle);
  else
    AListe.Append(AArticle);
  ++ANombre;
}
}  // namespace

uint64_t TXi_::PositionsCreation() {
  PositionsDesHooks(FHooks, FGenerationHooks, FPositionsCreation, FGenerationPositions,
                    [](const THookXi& AHook) { return !AHook.CreationsDifferees(); });
  return FGenerationHooks;
}

template <class TVisite>
bool TXi_::ParcourirHooksCreation(uint64_t AGeneration, size_t ANbHooks, TVisite&& AVisiter) {
  size_t I = 0;
  // The generation is checked before each position is read: after a change (a hook's own call
  // may make one, or a nested creation make the positions again) they are no longer read.
  // While it stays, neither the positions nor the hooks change: both are read once.
  const uint32_t* const LPositions = FPositionsCreation.data();
  const size_t LNbPositions = FPositionsCreation.size();
  THookXi* const* const LHooks = FHooks.data();
  for (size_t K = 0; K < LNbPositions && FGenerationHooks == AGeneration; ++K) {
    I = LPositions[K];
    THookXi* LHook = LHooks[I++];
    if (!LHook->CreationsDifferees() && !AVisiter(LHook)) return false;
  }
  if (FGenerationHooks == AGeneration) return true;
  for (; I < ANbHooks && I < FHooks.size(); ++I)
    if (!FHooks[I]->CreationsDifferees() && !AVisiter(FHooks[I])) return false;
  return true;
}

[[gnu::always_inline]] inline TArticleXi_* TXi_::NouvelArticle(const void* AEnregistrement, void* ADeplace) {
  // Built in its element at once, its record copied or moved in (a move never fails).
  void* LPlace = FAllocateurArticles.Allouer();
  try {
    if (ADeplace)
      FDescripteur->FConstruireDeplace(LPlace, ADeplace);
    else
      FDescripteur->FConstruireCopie(LPlace, AEnregistrement);
  } catch (...) {
    FAllocateurArticles.Rendre(LPlace);
    throw;
  }
  return static_cast<TArticleXi_*>(LPlace);
}

Cardinal TXi_::CreerEnChargement(const void* AEnregistrement, void* ADeplace) {
  // Every hook asked of creations takes this one on its ascending key, which is above the last
  // one it let pass: the general pass would ask and tell none of them anything, and open no
  // level (none is pending, no base level to join). Otherwise 0, nothing done.
  constexpr size_t CMaxCroissants = 8;
  const uint32_t* const LPositions = FPositionsCreation.data();
  const size_t LNbPositions = FPositionsCreation.size();
  if (LNbPositions > CMaxCroissants) return 0;
  THookXi* const* const LHooks = FHooks.data();
  uint32_t LCles[CMaxCroissants];
  for (size_t K = 0; K < LNbPositions; ++K) {
    const THookXi* LHook = LHooks[LPositions[K]];
    if (LHook->CreationsDifferees()) continue;
    if (!LHook->FCleCroissante) return 0;
    uint32_t LCle;
    std::memcpy(&LCle, static_cast<const std::byte*>(AEnregistrement) + LHook->FOffsetCroissant, sizeof LCle);
    LCle ^= LHook->FInversionCroissante;
    if (LCle <= LHook->FDerniereCleCroissante) return 0;
    LCles[K] = LCle;
  }
  FHookRefusant = nullptr;
  const Cardinal LNumero = NumeroLePlusHaut() + 1;
  TArticleXi_* LArticle = NouvelArticle(AEnregistrement, ADeplace);
  LArticle->FTampon = 0;
  LArticle->FNumero = LNumero;
  PlacerArticle(FListeArticles, FNbArticles, LArticle, LNumero);
  for (size_t K = 0; K < LNbPositions; ++K) {
    THookXi* LHook = LHooks[LPositions[K]];
    if (LHook->CreationsDifferees()) continue;
    LHook->FDerniereCleCroissante = LCles[K];
    LHook->FDernierNumeroCroissant = LNumero;
  }
  FDernierResultat = cResultatCree;
  return LNumero;
}

Cardinal TXi_::CreerArticle(const void* AEnregistrement, void* ADeplace) {
  // The usual creation of a load (see CreerEnChargement): no hook asked, nothing to undo.
  if (CreationCroissantePossible() && FGenerationPositions == FGenerationHooks)
    if (const Cardinal LNumero = CreerEnChargement(AEnregistrement, ADeplace)) return LNumero;
  return CreerArticleGeneral(AEnregistrement, ADeplace);
}

Cardinal TXi_::CreerArticleGeneral(const void* AEnregistrement, void* ADeplace) {
  FHookRefusant = nullptr;
  const bool LNumeroLibre = FNumerosLibres.Count() > 0;
  const Cardinal LNumero = ProchainNumero();

  // A notification pass asks the hooks registered when it began.
  const size_t LNbHooks = FHooks.size();
  // The hooks of ascending keys that this creation passes on its key, with the key: asked
  // nothing of it. Any other such hook takes its articles back before it is asked.
  constexpr size_t CMaxCroissants = 8;
  THookXi* LCroissants[CMaxCroissants];
  uint32_t LClesCroissantes[CMaxCroissants];
  size_t LNbCroissants = 0;
  const bool LCroissantPossible = CreationCroissantePossible();
  const auto LPasseCroissant = [&](THookXi* AHook) {
    if (LCroissantPossible && LNbCroissants < CMaxCroissants) {
      uint32_t LCle;
      std::memcpy(&LCle, static_cast<const std::byte*>(AEnregistrement) + AHook->FOffsetCroissant, sizeof LCle);
      LCle ^= AHook->FInversionCroissante;
      if (LCle > AHook->FDerniereCleCroissante) {
        LCroissants[LNbCroissants] = AHook;
        LClesCroissantes[LNbCroissants++] = LCle;
        return true;
      }
    }
    AHook->ReprendreCleCroissante();
    return false;
  };
  // (The positions made again only when the hooks changed: the usual case asks no call.)
  const uint64_t LGeneration = FGenerationPositions == FGenerationHooks ? FGenerationHooks : PositionsCreation();
  if (!ParcourirHooksCreation(LGeneration, LNbHooks, [&](THookXi* AHook) {
        if (AHook->FCleCroissante && LPasseCroissant(AHook)) return true;
        if (AHook->AvantCreation(LNumero, AEnregistrement)) return true;
        FHookRefusant = AHook;
        return false;
      })) {
    FDernierResultat = cResultatCreationRefusee;
    return 0;
  }

  OuvrirNiveauEnAttente();
  // What may fail (memory, the record's copy) comes before the first structural change.
  TArticleXi_* LArticle = NouvelArticle(AEnregistrement, ADeplace);
  if (FInfosTransaction) {
    try {
      FInfosTransaction->FCrees.push_back(LArticle);
    } catch (...) {
      if (ADeplace) FDescripteur->FDeplacer(ContenuArticle(LArticle), ADeplace);  // the record gets it back
      FAllocateurArticles.DetruireObjet(LArticle);
      throw;
    }
  }
  LArticle->FTampon = FInfosTransaction ? FInfosTransaction->FTampon + 1 : 0;
  LArticle->FNumero = LNumero;
  if (LNumeroLibre) FNumerosLibres.Delete(0);
  PlacerArticle(FListeArticles, FNbArticles, LArticle, LNumero);

  // Positions kept while nothing changed since the first pass; otherwise every hook, as before.
  const uint64_t LGenerationApres = FGenerationHooks == LGeneration ? LGeneration : ~FGenerationHooks;
  ParcourirHooksCreation(LGenerationApres, LNbHooks, [&](THookXi* AHook) {
    for (size_t K = 0; K < LNbCroissants; ++K)
      if (LCroissants[K] == AHook) {
        if (AHook->FCleCroissante) {
          AHook->FDerniereCleCroissante = LClesCroissantes[K];
          AHook->FDernierNumeroCroissant = LNumero;
        } else {
          AHook->PrendreCreationCroissante(LNumero);
        }
        return true;
      }
    // A hook whose ascending keys begin with this creation holds it already.
    if (!AHook->FCleCroissante) AHook->ApresCreation(LNumero);
    return true;
  });
  FDernierResultat = cResultatCree;
  return LNumero;
}

bool TXi_::Modifier(Cardinal ANumero, const void* AEnregistrement) {
  FHookRefusant = nullptr;
  if (!ArticleExiste(ANumero)) {
    FDernierResultat = cResultatModificationArticleInexistant;
    return false;
  }
  TArticleXi_* LArticle = Article(ANumero);
  const size_t LNbHooks = FHooks.size();
  // A hook that puts its creations off takes every article with the content it has then: a
  // change made meanwhile is none of its concern, unless a level opens with the change (the
  // level's opening makes it take them first, with the content of before).
  const bool LSansNiveau = FNbTransactionsEnAttente == 0 && !NiveauxBaseARejoindre();
  const auto Concerne = [&](const THookXi* AHook) { return !LSansNiveau || !AHook->CreationsDifferees(); };
  // The hooks whose fields the change leaves as they were are asked nothing, before or after
  // (among the first 64 hooks; by position while the hooks stay the same, else by address).
  const void* LActuel = ContenuArticle(LArticle);
  if (FGenerationChampsSurveilles != FGenerationHooks) ReconstruireChampsSurveilles();
  const uint64_t LGeneration = FGenerationHooks;
  const uint64_t LChanges = FAvecHooksSautables ? ChampsSurveillesChanges(LActuel, AEnregistrement) : ~uint64_t{0};
  uint64_t LSautes = 0;
  THookXi* LHooksSautes[CMaxSautes];
  size_t LNbSautes = 0;
  // No hook watches a field the change touches: none is asked anything, before or after. With a
  // level to open every hook is concerned, and skipped; without one, nothing between the two
  // passes changes the hooks, and the pass after asks none either.
  const bool LAucunHook = FHooksTousSautables && (FChampsDesHooks & LChanges) == 0;
  if (LAucunHook) {
    if (!LSansNiveau) {
      LNbSautes = std::min(LNbHooks, CMaxSautes);
      std::copy(FHooks.begin(), FHooks.begin() + static_cast<std::ptrdiff_t>(LNbSautes), LHooksSautes);
      LSautes = MasqueDesPremiers(LNbSautes);
    }
  } else {
    for (size_t I = 0; I < LNbHooks && I < FHooks.size(); ++I) {
      THookXi* LHook = FHooks[I];
      if (!Concerne(LHook)) continue;
      if (I < CMaxSautes && LHook->FSautable && (LHook->FMasqueChamps & LChanges) == 0) {
        LSautes |= uint64_t{1} << I;
        LHooksSautes[LNbSautes++] = LHook;
        continue;
      }
      if (!LHook->AvantModification(ANumero, LActuel, AEnregistrement)) {
        FHookRefusant = LHook;
        FDernierResultat = cResultatModificationRefusee;
        return false;
      }
    }
  }

  OuvrirNiveauEnAttente();
  if (FInfosTransaction && !FInfosTransaction->Traite(LArticle)) Sauvegarder(LArticle);
  FDescripteur->FCopier(AEnregistrement, ContenuArticle(LArticle));

  const bool LMemesHooks = FGenerationHooks == LGeneration;
  if (LAucunHook && (LSansNiveau || LMemesHooks)) {
    FDernierResultat = cResultatFait;
    return true;
  }
  if (LMemesHooks) {
    // By position: among the first 64, only those not skipped are visited, in order; the pass
    // ends at the first position past the hooks (the skipped ones before it are asked nothing).
    const size_t LPremiers = std::min(LNbHooks, CMaxSautes);
    uint64_t LVisites = ~LSautes & MasqueDesPremiers(LPremiers);
    for (; LVisites != 0; LVisites &= LVisites - 1) {
      const auto I = static_cast<size_t>(std::countr_zero(LVisites));
      if (I >= FHooks.size()) {
        FDernierResultat = cResultatFait;
        return true;
      }
      if (Concerne(FHooks[I])) FHooks[I]->ApresModification(ANumero);
    }
    for (size_t I = CMaxSautes; I < LNbHooks && I < FHooks.size(); ++I)
      if (Concerne(FHooks[I])) FHooks[I]->ApresModification(ANumero);
  } else {
    const auto Saute = [&](const THookXi* AHook) {
      return std::find(LHooksSautes, LHooksSautes + LNbSautes, AHook) != LHooksSautes + LNbSautes;
    };
    for (size_t I = 0; I < LNbHooks && I < FHooks.size(); ++I)
      if (Concerne(FHooks[I]) && !Saute(FHooks[I])) FHooks[I]->ApresModification(ANumero);
  }
  FDernierResultat = cResultatFait;
  return true;
}

bool TXi_::ChangerChampEnChargement(Cardinal ANumero, size_t AOffset, size_t ATaille, const void* AValeur) {
  // The state in which Modifier asks only the hooks that put no creation off, with no level to
  // open and no backup to keep.
  if (!FChargement || FInfosTransaction || FNbTransactionsEnAttente != 0 || NiveauxBaseARejoindre() ||
      !ArticleExiste(ANumero) || AOffset > FDescripteur->FTaille || ATaille > FDescripteur->FTaille - AOffset)
    return false;
  if (FGenerationChampsSurveilles != FGenerationHooks) ReconstruireChampsSurveilles();
  // Modifier skips, before and after, each hook among the first 64 whose watched fields the
  // change leaves alone; it asks every other one that puts no creation off. Only the watched
  // fields over one of the changed bytes (a String over its whole object) may differ.
  const auto Touche = [&](const THookXi::TChampSurveille& AChamp) {
    const size_t LTaille = AChamp.FTaille == 0 ? sizeof(String) : AChamp.FTaille;
    return AChamp.FOffset < AOffset + ATaille && AOffset < AChamp.FOffset + LTaille;
  };
  // (The hooks that put no creation off are those of the creations' positions.)
  if (FGenerationPositions != FGenerationHooks) PositionsCreation();
  for (const uint32_t I : FPositionsCreation) {
    const THookXi* LHook = FHooks[I];
    if (I >= CMaxSautes || !LHook->FSautable) return false;
    for (uint64_t LBits = LHook->FMasqueChamps; LBits != 0; LBits &= LBits - 1)
      if (Touche(FChampsSurveilles[static_cast<size_t>(std::countr_zero(LBits))])) return false;
  }
  FHookRefusant = nullptr;
  std::memcpy(static_cast<std::byte*>(ContenuArticle(Article(ANumero))) + AOffset, AValeur, ATaille);
  FDernierResultat = cResultatFait;
  return true;
}

void THookXi::SetChampsSurveilles(std::vector<TChampSurveille> AChamps) {
  FChampsSurveilles = std::move(AChamps);
  FSurveilleChamps = true;
  if (FXi) FXi->HooksChanges();
}

void TXi_::ReconstruireChampsSurveilles() {
  FChampsSurveilles.clear();
  FAvecHooksSautables = false;
  FHooksTousSautables = !FHooks.empty() && FHooks.size() <= CMaxSautes;
  FChampsDesHooks = 0;
  for (THookXi* LHook : FHooks) {
    LHook->FSautable = false;
    LHook->FMasqueChamps = 0;
    if (!LHook->FSurveilleChamps) continue;
    uint64_t LMasque = 0;
    bool LComplet = true;
    for (const THookXi::TChampSurveille& C : LHook->FChampsSurveilles) {
      size_t K = 0;
      while (K < FChampsSurveilles.size() &&
             (FChampsSurveilles[K].FOffset != C.FOffset || FChampsSurveilles[K].FTaille != C.FTaille))
        ++K;
      if (K == FChampsSurveilles.size()) {
        if (K == 64) {
          LComplet = false;
          break;
        }
        FChampsSurveilles.push_back(C);
      }
      LMasque |= uint64_t{1} << K;
    }
    if (!LComplet) continue;
    LHook->FSautable = true;
    LHook->FMasqueChamps = LMasque;
    FChampsDesHooks |= LMasque;
    FAvecHooksSautables = true;
  }
  for (const THookXi* LHook : FHooks)
    if (!LHook->FSautable) FHooksTousSautables = false;
  FGenerationChampsSurveilles = FGenerationHooks;
}

uint64_t TXi_::ChampsSurveillesChanges(const void* A, const void* B) const noexcept {
  const auto* LA = static_cast<const std::byte*>(A);
  const auto* LB = static_cast<const std::byte*>(B);
  // The usual widths are read as words, without a call.
  const auto Egaux = [](const std::byte* AX, const std::byte* AY, auto AMot) {
    decltype(AMot) X, Y;
    std::memcpy(&X, AX, sizeof X);
    std::memcpy(&Y, AY, sizeof Y);
    return X == Y;
  };
  uint64_t R = 0;
  for (size_t K = 0; K < FChampsSurveilles.size(); ++K) {
    const THookXi::TChampSurveille& C = FChampsSurveilles[K];
    const std::byte* X = LA + C.FOffset;
    const std::byte* Y = LB + C.FOffset;
    bool LEgal;
    switch (C.FTaille) {
      case 0:
        LEgal = *reinterpret_cast<const String*>(X) == *reinterpret_cast<const String*>(Y);
        break;
      case 1:
        LEgal = *X == *Y;
        break;
      case 2:
        LEgal = Egaux(X, Y, uint16_t{});
        break;
      case 4:
        LEgal = Egaux(X, Y, uint32_t{});
        break;
      case 8:
        LEgal = Egaux(X, Y, uint64_t{});
        break;
      default:
        LEgal = std::memcmp(X, Y, C.FTaille) == 0;
    }
    if (!LEgal) R |= uint64_t{1} << K;
  }
  return R;
}

bool TXi_::Supprimer(Cardinal ANumero) {
  FHookRefusant = nullptr;
  if (!ArticleExiste(ANumero)) {
    FDernierResultat = cResultatSuppressionArticleInexistant;
    return false;
  }
  TArticleXi_* LArticle = Article(ANumero);
  const size_t LNbHooks = FHooks.size();
  for (size_t I = 0; I < LNbHooks && I < FHooks.size(); ++I)
    if (!FHooks[I]->AvantSuppression(ANumero, ContenuArticle(LArticle))) {
      FHookRefusant = FHooks[I];
      FDernierResultat = cResultatSuppressionRefusee;
      return false;
    }

  OuvrirNiveauEnAttente();
  // The free numbers stay the holes below the highest live number.
  if (ANumero < NumeroLePlusHaut()) {
    FNumerosLibres.Add(ANumero);
  } else {
    // The highest goes: the free numbers just below it are no longer holes.
    Cardinal LSommet = ANumero - 1;
    while (FNumerosLibres.Count() > 0 && FNumerosLibres[FNumerosLibres.Count() - 1] == LSommet) {
      FNumerosLibres.Delete(FNumerosLibres.Count() - 1);
      --LSommet;
    }
  }
  FListeArticles.Put(static_cast<Integer>(ANumero) - 1, nullptr);
  LibererArticle(LArticle, FInfosTransaction);

  for (size_t I = 0; I < LNbHooks && I < FHooks.size(); ++I) FHooks[I]->ApresSuppression(ANumero);
  --FNbArticles;
  FDernierResultat = cResultatFait;
  return true;
}

void TXi_::Vider() {
  OuvrirNiveauEnAttente();
  const size_t LNbHooks = FHooks.size();
  for (size_t I = 0; I < LNbHooks && I < FHooks.size(); ++I) FHooks[I]->Vider();

  if (TInfosTransaction* LInfos = FInfosTransaction) {
    // Every article created in the level is live: all go back at once; the others are kept for
    // a rollback.
    LInfos->FLiberes.reserve(LInfos->FLiberes.size() + static_cast<size_t>(FNbArticles));
    const Integer LMax = FNbArticles + FNumerosLibres.Count();
    for (Integer I = 0; I < LMax; ++I) {
      TArticleXi_* LArticle = FListeArticles.Get(I);
      if (!LArticle) continue;
      if (LArticle->FTampon == LInfos->FTampon + 1)
        FAllocateurArticles.DetruireObjet(LArticle);
      else
        LInfos->FLiberes.push_back(LArticle);
    }
    LInfos->FCrees.clear();
  } else {
    FAllocateurArticles.Clear();
  }
  FNumerosLibres.Clear();
  FListeArticles.Clear();
  FNbArticles = 0;
}

void TXi_::LibererArticle(TArticleXi_* AArticle, TInfosTransaction* AInfos) {
  if (AInfos && AArticle->FTampon != AInfos->FTampon + 1) {
    AInfos->FLiberes.push_back(AArticle);
    return;
  }
  if (AInfos) {
    // Created in this level: it leaves the created articles (usually the latest).
    auto& LCrees = AInfos->FCrees;
    const auto I = std::find(LCrees.rbegin(), LCrees.rend(), AArticle);
    if (I != LCrees.rend()) LCrees.erase(std::next(I).base());
  }
  AArticle->FTampon = -1;
  FAllocateurArticles.DetruireObjet(AArticle);
}

void TXi_::Sauvegarder(TArticleXi_* AArticle) {
  auto* LBackup = static_cast<TArticleXi_*>(FAllocateurBackups.AllouerObjet());
  try {
    FDescripteur->FCopier(ContenuArticle(AArticle), ContenuArticle(LBackup));
    FInfosTransaction->FSauvegardes.push_back({LBackup, AArticle});
  } catch (...) {
    FAllocateurBackups.DetruireObjet(LBackup);
    throw;
  }
  LBackup->FTampon = AArticle->FTampon;
  LBackup->FNumero = AArticle->FNumero;
  AArticle->FTampon = FInfosTransaction->FTampon + 2;
}

// ---------------------------------------------------------------------------------------------
// Transactions

TypeTransactionXi TXi_::DebuterTransaction() {
  ++FNbTransactionsEnAttente;
  return TypeTransactionXi{this};
}

namespace {

// The records of ended levels, kept on each thread for the next levels of any table with the
// room of their lists, each with its snapshot: a table whose NouvelEtat makes snapshots of that
// class takes it back (each save writes all of it), so that a row changed in a level of its own
// allocates nothing.
thread_local bool GRecordsLibresFinis = false;  // the thread's records are freed: none is kept
struct TRecordsLibres {
  static constexpr size_t CNombreMax = 8;
  // A record whose lists grew past this goes back to the allocator.
  static constexpr size_t CPlaceGardee = 256;
  TInfosTransaction* FRecords[CNombreMax] = {};
  // The class of the snapshot each record keeps; none without a snapshot.
  const std::type_info* FClasses[CNombreMax] = {};
  size_t FNombre = 0;
  ~TRecordsLibres() {
    GRecordsLibresFinis = true;
    while (FNombre > 0) delete FRecords[--FNombre];
  }
};
thread_local TRecordsLibres GRecordsLibres;

// The class of snapshot that NouvelEtat gave tables of a class, as seen at their levels' opening
// (the class asked and the call made at the same moment of the table's life): a few classes,
// the oldest forgotten first.
struct TClassesEtats {
  static constexpr size_t CNombre = 16;
  const std::type_info* FTables[CNombre] = {};
  const std::type_info* FEtats[CNombre] = {};
  size_t FProchaine = 0;
};
thread_local TClassesEtats GClassesEtats;

const std::type_info* ClasseEtatConnue(const std::type_info& ATable) noexcept {
  for (size_t K = 0; K < TClassesEtats::CNombre; ++K)
    if (GClassesEtats.FTables[K] == &ATable) return GClassesEtats.FEtats[K];
  return nullptr;
}

void RetenirClasseEtat(const std::type_info& ATable, const std::type_info& AEtat) noexcept {
  for (size_t K = 0; K < TClassesEtats::CNombre; ++K)
    if (GClassesEtats.FTables[K] == &ATable) {
      GClassesEtats.FEtats[K] = &AEtat;
      return;
    }
  const size_t K = GClassesEtats.FProchaine;
  GClassesEtats.FTables[K] = &ATable;
  GClassesEtats.FEtats[K] = &AEtat;
  GClassesEtats.FProchaine = (K + 1) % TClassesEtats::CNombre;
}

// A record for a level: one keeping a snapshot of class AClasseEtat when there is one (its
// snapshot kept), else the last one kept (its snapshot dropped), else a new one.
std::unique_ptr<TInfosTransaction> PrendreRecordNiveau(const std::type_info* AClasseEtat) {
  TRecordsLibres& L = GRecordsLibres;
  if (GRecordsLibresFinis || L.FNombre == 0) return std::make_unique<TInfosTransaction>();
  size_t I = L.FNombre - 1;
  if (AClasseEtat)
    for (size_t K = L.FNombre; K-- > 0;)
      if (L.FClasses[K] == AClasseEtat) {
        I = K;
        break;
      }
  std::unique_ptr<TInfosTransaction> R(L.FRecords[I]);
  if (!AClasseEtat || L.FClasses[I] != AClasseEtat) R->FInstantane.reset();
  --L.FNombre;
  L.FRecords[I] = L.FRecords[L.FNombre];
  L.FClasses[I] = L.FClasses[L.FNombre];
  return R;
}

// The level's record, its hooks' backups freed, kept empty with its snapshot, or freed.
void RendreRecordNiveau(TInfosTransaction* AInfos) noexcept {
  AInfos->LibererBackupsHooks();
  constexpr size_t LPlace = TRecordsLibres::CPlaceGardee;
  if (GRecordsLibresFinis || GRecordsLibres.FNombre == TRecordsLibres::CNombreMax ||
      AInfos->FSauvegardes.capacity() > LPlace || AInfos->FCrees.capacity() > LPlace ||
      AInfos->FLiberes.capacity() > LPlace || AInfos->FBackupsHooks.capacity() > LPlace) {
    delete AInfos;
    return;
  }
  AInfos->FSauvegardes.clear();
  AInfos->FCrees.clear();
  AInfos->FLiberes.clear();
  AInfos->FTampon = 0;
  const TEtatXi* Etat = AInfos->FInstantane.get();
  GRecordsLibres.FClasses[GRecordsLibres.FNombre] = Etat ? &typeid(*Etat) : nullptr;
  GRecordsLibres.FRecords[GRecordsLibres.FNombre++] = AInfos;
}

}  // namespace

void TXi_::OuvrirNiveau() {
  // One real level stands for the innermost pending level and for those outside it, which
  // had no change of their own: the snapshot keeps their count.
  const std::type_info& LClasse = typeid(*this);
  std::unique_ptr<TInfosTransaction> LInfos = PrendreRecordNiveau(ClasseEtatConnue(LClasse));
  if (!LInfos->FInstantane) {
    LInfos->FInstantane = NouvelEtat();
    const auto& LEtat = *LInfos->FInstantane;
    RetenirClasseEtat(LClasse, typeid(LEtat));
  }
  --FNbTransactionsEnAttente;
  SauverEtat(*LInfos->FInstantane);
  ++FNbTransactionsEnAttente;  // until the level is in place
  LInfos->FTampon = FInfosTransaction ? FInfosTransaction->FTampon + 4 : 4;
  LInfos->FBackupsHooks.reserve(FHooks.size());
  const Integer LProfondeur = LInfos->FTampon / 4;
  PositionsDesHooks(FHooks, FGenerationHooks, FPositionsOuverture, FGenerationOuverture,
                    [](const THookXi& AHook) { return !AHook.FNiveauxALaDemande || AHook.CreationsDifferees(); });
  // A hook's start of level may take its own creations again (the hooks' generation moves): the
  // others' answers stay, and the list is made again at the next opening.
  for (const uint32_t LPosition : FPositionsOuverture) JoindreNiveaux(*FHooks[LPosition], LInfos.get(), LProfondeur);
  FNumerosLibres.InitTrans();
  FListeArticles.InitTrans();
  FInfosTransaction = LInfos.release();
  FNbTransactionsEnAttente = 0;
}

namespace {

// A full list's room doubled (4 at least), out of its caller's common path.
template <class TListe>
[[gnu::noinline]] void Agrandir(TListe& AListe) {
  AListe.reserve(std::max<size_t>(4, 2 * AListe.capacity()));
}

}  // namespace

void TXi_::JoindreNiveaux(THookXi& AHook, TInfosTransaction* AInfos, Integer AProfondeur) {
  if (AProfondeur <= AHook.FNiveauxPris) return;
  // Nearly always the hook holds every level outside this one: the others, outermost first, only
  // when it does not.
  if (AProfondeur - 1 > AHook.FNiveauxPris) JoindreNiveaux(AHook, AInfos->Exterieur(), AProfondeur - 1);
  // The room first: a hook whose level began is always told of its end. The level's opening
  // made room for every hook; a hook added since grows it, out of the common path.
  auto& LBackups = AInfos->FBackupsHooks;
  if (LBackups.size() == LBackups.capacity()) [[unlikely]] Agrandir(LBackups);
  // Taken from its holder at once: nothing is left for the holder to free.
  TObjIntf* const LBackup = AHook.InitTransaction().release();
  AInfos->AjouterHookJoint(&AHook, LBackup);
  AHook.FNiveauxPris = AProfondeur;
  if (AProfondeur > FNiveauxPrisHooksMax) FNiveauxPrisHooksMax = AProfondeur;
}

void TXi_::FinNiveauHooks(Integer AProfondeur) noexcept {
  // No hook joined this level: none counts it.
  if (FNiveauxPrisHooksMax < AProfondeur) return;
  for (THookXi* LHook : FHooks) LHook->FNiveauxPris = std::min(LHook->FNiveauxPris, AProfondeur - 1);
  FNiveauxPrisHooksMax = AProfondeur - 1;
}

void TXi_::LeverAucuneTransaction() const {
  throw Exception(Texte(SAucuneTransactionOuverte, {ClasseObjet().NomClasse()}));
}

void TXi_::Valider() {
  if (FNbTransactionsEnAttente > 0) {
    --FNbTransactionsEnAttente;
    return;
  }
  TInfosTransaction* LInfos = FInfosTransaction;
  if (!LInfos) LeverAucuneTransaction();
  if (LInfos->FInstantane->FNbTransactionsEnAttente > 0) {
    // The real level goes on, now standing for the outer pending level.
    --LInfos->FInstantane->FNbTransactionsEnAttente;
    return;
  }
  // The level's commit, apart: the counts above (most ends of a level) then save and restore
  // nothing.
  [](TXi_& AXi, TInfosTransaction* AInfos) __attribute__((noinline)) {
    TInfosTransaction* LExterieur = AInfos->Exterieur();
    for (const TSauvegardeArticle& B : AInfos->FSauvegardes) {
      B.FArticle->FTampon = B.FSauvegarde->FTampon;
      if (!LExterieur || LExterieur->Traite(B.FArticle)) {
        AXi.FAllocateurBackups.DetruireObjet(B.FSauvegarde);
      } else {
        LExterieur->FSauvegardes.push_back(B);
        B.FArticle->FTampon = LExterieur->FTampon + 2;
      }
    }
    for (TArticleXi_* A : AInfos->FLiberes) AXi.LibererArticle(A, LExterieur);
    for (TArticleXi_* A : AInfos->FCrees) {
      if (LExterieur) {
        A->FTampon = LExterieur->FTampon + 1;
        LExterieur->FCrees.push_back(A);
      } else {
        A->FTampon = -2;
      }
    }
    AXi.FInfosTransaction = LExterieur;
    AXi.FNumerosLibres.Commit();
    AXi.FListeArticles.Commit();
    AXi.FinNiveauHooks(AInfos->FTampon / 4);
    for (auto& [LHook, LBackup] : AInfos->FBackupsHooks) LHook->ValiderTransaction(LBackup.get());
    RendreRecordNiveau(AInfos);
  }(*this, LInfos);
}

void TXi_::Annuler() {
  if (FNbTransactionsEnAttente > 0) {
    --FNbTransactionsEnAttente;
    return;
  }
  TInfosTransaction* LInfos = FInfosTransaction;
  if (!LInfos) LeverAucuneTransaction();
  // A rollback undoes the real level even when it still stands for outer pending levels:
  // those stay pending.
  for (const TSauvegardeArticle& B : LInfos->FSauvegardes) {
    FDescripteur->FDeplacer(ContenuArticle(B.FSauvegarde), ContenuArticle(B.FArticle));
    B.FArticle->FTampon = B.FSauvegarde->FTampon;
    FAllocateurBackups.DetruireObjet(B.FSauvegarde);
  }
  for (TArticleXi_* A : LInfos->FCrees) FAllocateurArticles.DetruireObjet(A);
  FinNiveauHooks(LInfos->FTampon / 4);
  for (auto& [LHook, LBackup] : LInfos->FBackupsHooks) LHook->AnnulerTransaction(LBackup.get());
  FNumerosLibres.Rollback();
  CopierEtat(*LInfos->FInstantane);
  // The released articles come back to their positions.
  FListeArticles.Rollback();
  RendreRecordNiveau(LInfos);
}

// ---------------------------------------------------------------------------------------------
// TNiveauxALaDemande

Integer TNiveauxALaDemande::Empiler(uint64_t& AJeton) {
  if (FNiveaux.size() <= static_cast<size_t>(FProfondeur)) FNiveaux.emplace_back();
  TNiveau& L = FNiveaux[static_cast<size_t>(FProfondeur)];
  L.FTables.clear();
  L.FJeton = AJeton = ++FDernierJeton;
  return ++FProfondeur;
}

void TNiveauxALaDemande::Rejoindre(TXi_& ATable) {
  while (ATable.FNiveauxRejoints < FProfondeur) {
    FNiveaux[static_cast<size_t>(ATable.FNiveauxRejoints)].FTables.push_back(&ATable);
    ++ATable.FNiveauxRejoints;
    ATable.DebuterTransaction();
  }
}

void TNiveauxALaDemande::Retirer(Integer ANiveau, std::vector<TXi_*>& ATables) noexcept {
  for (Integer K = FProfondeur; K >= ANiveau; --K) {
    std::vector<TXi_*>& L = FNiveaux[static_cast<size_t>(K - 1)].FTables;
    for (TXi_* T : L) T->FNiveauxRejoints = std::min(T->FNiveauxRejoints, ANiveau - 1);
    if (K == ANiveau)
      ATables.swap(L);
    else
      L.clear();
  }
  FProfondeur = ANiveau - 1;
}

void TNiveauxALaDemande::Terminer(Integer ANiveau, uint64_t AJeton, bool AValider) {
  if (!EstOuvert(ANiveau, AJeton)) return;
  if (ANiveau == FProfondeur && FNiveaux[static_cast<size_t>(ANiveau - 1)].FTables.size() <= 1) {
    // The innermost level, with one table at most (a level around one change): it leaves the
    // stack, keeping its room, before its table is told, as below.
    std::vector<TXi_*>& L = FNiveaux[static_cast<size_t>(ANiveau - 1)].FTables;
    TXi_* const T = L.empty() ? nullptr : L.front();
    L.clear();
    FProfondeur = ANiveau - 1;
    if (!T) return;
    T->FNiveauxRejoints = std::min(T->FNiveauxRejoints, ANiveau - 1);
    if (AValider)
      T->Valider();
    else
      T->Annuler();
    return;
  }
  std::vector<TXi_*> LTables;
  Retirer(ANiveau, LTables);
  // In the order of the base's registration: a few tables, often already in it, put in place
  // one by one; a long list sorted.
  const auto LAvant = [](const TXi_* A, const TXi_* B) { return A->FRangBase < B->FRangBase; };
  if (LTables.size() > 16) {
    std::sort(LTables.begin(), LTables.end(), LAvant);
  } else {
    for (size_t I = 1; I < LTables.size(); ++I) {
      TXi_* const T = LTables[I];
      size_t J = I;
      for (; J > 0 && LAvant(T, LTables[J - 1]); --J) LTables[J] = LTables[J - 1];
      LTables[J] = T;
    }
  }
  std::exception_ptr LEchec;
  for (TXi_* T : LTables) {
    try {
      if (AValider)
        T->Valider();
      else
        T->Annuler();
    } catch (...) {
      if (!LEchec) LEchec = std::current_exception();
    }
  }
  // The vector's room serves the next level at that depth.
  LTables.clear();
  std::vector<TXi_*>& LPlace = FNiveaux[static_cast<size_t>(ANiveau - 1)].FTables;
  if (LPlace.empty() && LPlace.capacity() < LTables.capacity()) LPlace.swap(LTables);
  if (LEchec) std::rethrow_exception(LEchec);
}

void TNiveauxALaDemande::Oublier(Integer ANiveau, uint64_t AJeton) noexcept {
  if (!EstOuvert(ANiveau, AJeton)) return;
  std::vector<TXi_*> LTables;
  Retirer(ANiveau, LTables);
}

// ---------------------------------------------------------------------------------------------
// TWrapperCollection and TEnsembleNumerosArticles

QV_DEFINIR_CLASSE(TWrapperCollection, THookXi)

TWrapperCollection::~TWrapperCollection() {
  if (TEnsembleNumerosArticles* LEnsemble = FEnsemble) {
    LEnsemble->FHook = nullptr;
    delete LEnsemble;
  }
}

void TWrapperCollection::ApresSuppression(Cardinal ANumero) { FEnsemble->TEnsemble_Transactionnel::Remove(ANumero); }
void TWrapperCollection::Vider() { FEnsemble->TEnsemble_Transactionnel::Clear(); }

std::unique_ptr<TObjIntf> TWrapperCollection::InitTransaction() {
  FEnsemble->InitTrans();
  return nullptr;
}

void TWrapperCollection::AnnulerTransaction(TObjIntf*) { FEnsemble->Rollback(); }
void TWrapperCollection::ValiderTransaction(TObjIntf*) { FEnsemble->Commit(); }

TEnsembleNumerosArticles::TEnsembleNumerosArticles(TXi_* AXi) : FXi(AXi), FHook(nullptr) {
  auto LHook = std::make_unique<TWrapperCollection>(AXi, this);
  FXi->AjouterHook(LHook.get());
  FHook = LHook.release();
}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles() {
  if (TWrapperCollection* LHook = FHook) {
    LHook->FEnsemble = nullptr;
    FXi->RetirerHook(LHook);
    delete LHook;
  }
}

bool TEnsembleNumerosArticles::Add(Cardinal AValeur) {
  FXi->OuvrirNiveauEnAttente();
  return TEnsemble_Transactionnel::Add(AValeur);
}

bool TEnsembleNumerosArticles::Remove(Cardinal AValeur) {
  FXi->OuvrirNiveauEnAttente();
  return TEnsemble_Transactionnel::Remove(AValeur);
}

Cardinal TEnsembleNumerosArticles::Delete(Integer APos) {
  FXi->OuvrirNiveauEnAttente();
  return TEnsemble_Transactionnel::Delete(APos);
}

void TEnsembleNumerosArticles::Clear() {
  FXi->OuvrirNiveauEnAttente();
  TEnsemble_Transactionnel::Clear();
}

void TEnsembleNumerosArticles::AssignSorted(TTableauOuvert<Cardinal> AValeurs) {
  FXi->OuvrirNiveauEnAttente();
  TEnsemble_Transactionnel::AssignSorted(AValeurs);
}

}  // namespace qv
