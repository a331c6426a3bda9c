#include "core/objets/ListeMetaInfo.h"

#include <random>
#include <thread>

#include "core/base/Unicode.h"
#include "core/objets/PartageEntreThreads.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Meta-information objects

QV_DEFINIR_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
QV_DEFINIR_CLASSE(TMetaInfoClasse, TMetaInfo)

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidConnu, String ANom)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidConnu(AGuidConnu), FNom(std::move(ANom)) {}

TRef<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(&ClasseObjet()); }

TMetaInfoClasse::TMetaInfoClasse(const TClasse* AClasse, TRef<IMetaInfoClasse> AParent)
    : TMetaInfo(TGUID{}, false, MajusculesAscii(AClasse->NomClasse())),
      FClasse(AClasse),
      FMetaInfoParent(std::move(AParent)) {}

// ---------------------------------------------------------------------------------------------
// The registry

namespace {

// A random (version 4) GUID for a meta-information registered without one.
TGUID NouveauGuid() {
  thread_local std::mt19937_64 LGenerateur{std::random_device{}()};
  const uint64_t A = LGenerateur(), B = LGenerateur();
  TGUID G;
  G.D1 = static_cast<uint32_t>(A >> 32);
  G.D2 = static_cast<uint16_t>(A >> 16);
  G.D3 = static_cast<uint16_t>((A & 0x0FFF) | 0x4000);
  for (int I = 0; I < 8; ++I) G.D4[I] = static_cast<uint8_t>(B >> (8 * I));
  G.D4[0] = static_cast<uint8_t>((G.D4[0] & 0x3F) | 0x80);
  return G;
}

}  // namespace

// Releasing the meta-information objects frees their extensions.
TListeMetaInfo::~TListeMetaInfo() = default;

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const String& ANom, const TStringDynArray& AAlias) {
  if (const auto Trouve = FAssocGuidInterface.find(AGuid); Trouve != FAssocGuidInterface.end())
    return Trouve->second;
  TRef<IMetaInfo> MetaInfo(Construire<TMetaInfo>(AGuid, true, ANom));
  PartagerEntreThreads(MetaInfo->ObjetInterfacable());
  FAssocGuidInterface.emplace(AGuid, MetaInfo);
  FAssocStringInterface[MajusculesAscii(ANom)].push_back(MetaInfo);
  for (const String& Alias : AAlias) FAssocStringInterface[MajusculesAscii(Alias)].push_back(MetaInfo);
  return MetaInfo;
}

TRef<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
  if (!AClasse) return {};
  if (const auto Trouve = FAssocClasse.find(AClasse); Trouve != FAssocClasse.end())
    return TRef<IMetaInfoClasse>(Trouve->second);
  // Two classes of the same name (in different parts of the program) have separate entries.
  TRef<IMetaInfoClasse> Parent = GetMetaInfoClasse(AClasse->Parent());
  TRef<IMetaInfoClasse> MetaInfo(Construire<TMetaInfoClasse>(AClasse, std::move(Parent)));
  PartagerEntreThreads(MetaInfo->ObjetInterfacable());
  FAssocStringInterface[MetaInfo->GetNom()].push_back(TRef<IMetaInfo>(MetaInfo));
  FAssocClasse.emplace(AClasse, MetaInfo.get());
  return MetaInfo;
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(StringView ANom) {
  // An unknown name leaves nothing behind: names read from outside must not grow the registry.
  const auto Trouve = FAssocStringInterface.find(MajusculesAscii(ANom));
  if (Trouve == FAssocStringInterface.end() || Trouve->second.size() != 1) return {};
  return Trouve->second.front();
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
  TRef<ICacheGuid> Cache = Supports<ICacheGuid>(AMetaInfo);
  if (!Cache) return {};
  if (Cache->GetGuidConnu()) return Cache->GetGuid();
  TGUID Guid;
  do Guid = NouveauGuid();
  while (FAssocGuidInterface.contains(Guid));
  FAssocGuidInterface.emplace(Guid, TRef<IMetaInfo>(AMetaInfo));
  Cache->SetGuid(Guid);
  Cache->SetGuidConnu(true);
  return Guid;
}

// ---------------------------------------------------------------------------------------------
// The lock

void TSectionCritiqueMetaInfo::Entrer() {
  FEtat.fetch_add(1);
  while (!(FEtat.load() & Existe)) {
    const uint32_t Avant = FEtat.fetch_add(Tentative);
    if (Avant & Tentatives) {
      // Another thread is creating or deleting the critical section: this attempt is withdrawn
      // before waiting, so that the waiting threads' attempts never keep one another out.
      FEtat.fetch_sub(Tentative);
      std::this_thread::yield();
      continue;
    }
    // Created between the test above and the announcement: nothing to do.
    if (!(Avant & Existe)) {
      FSection.store(new std::recursive_mutex);
      FEtat.fetch_or(Existe);
    }
    FEtat.fetch_sub(Tentative);
  }
  FSection.load()->lock();
}

void TSectionCritiqueMetaInfo::Sortir() {
  FSection.load()->unlock();
  FEtat.fetch_sub(1);
  // Finalisation requested, section present, nobody inside: this thread deletes it.
  uint32_t Attendu = Existe | Finalisation;
  if (FEtat.compare_exchange_strong(Attendu, Finalisation | Tentative)) {
    delete FSection.exchange(nullptr);
    FEtat.fetch_sub(Tentative);
  }
}

void TSectionCritiqueMetaInfo::DemanderFinalisation() {
  if (!FFinalisationDemandee.exchange(true)) FEtat.fetch_add(Finalisation);
}

// ---------------------------------------------------------------------------------------------
// The process-wide registry

namespace {
// Constant-initialised and never destroyed: usable before and after every other static.
constinit TSectionCritiqueMetaInfo GSectionCritique;
TListeMetaInfo* GListe = nullptr;
constinit std::atomic<uint64_t> GGenerationMetaInfo{1};
}  // namespace

uint64_t TSingletonMetaInfo::Generation() { return GGenerationMetaInfo.load(std::memory_order_acquire); }

void TSingletonMetaInfo::EntrerSectionCritique() { GSectionCritique.Entrer(); }
void TSingletonMetaInfo::SortirSectionCritique() { GSectionCritique.Sortir(); }
void TSingletonMetaInfo::FinaliserSectionCritique() { GSectionCritique.DemanderFinalisation(); }
uint32_t TSingletonMetaInfo::EtatSectionCritique() { return GSectionCritique.Etat(); }

TListeMetaInfo& TSingletonMetaInfo::Liste() {
  if (!GListe) {
    GListe = new TListeMetaInfo;
    DemanderFinalisation(&TSingletonMetaInfo::Finaliser);
  }
  return *GListe;
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const String& ANom, const TStringDynArray& AAlias) {
  TVerrouMetaInfo Verrou;
  return Liste().GetMetaInfo(AGuid, ANom, AAlias);
}

TRef<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
  TVerrouMetaInfo Verrou;
  return Liste().GetMetaInfoClasse(AClasse);
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(StringView ANom) {
  TVerrouMetaInfo Verrou;
  return Liste().GetMetaInfoParNom(ANom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
  TVerrouMetaInfo Verrou;
  return Liste().GetGuidMetaInfo(AMetaInfo);
}

void TSingletonMetaInfo::Finaliser() {
  EntrerSectionCritique();
  GGenerationMetaInfo.fetch_add(1, std::memory_order_acq_rel);
  delete std::exchange(GListe, nullptr);  // destructors do not raise
  FinaliserSectionCritique();
  SortirSectionCritique();  // the last user: deletes the critical section
}

}  // namespace qv
