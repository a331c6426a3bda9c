// Meta-information: one object per type that can be named in a stream, a file or a network
// order (value types, commands, serialisable classes), found by GUID, by upper-cased name or
// alias, and by class. Factories and other descriptions attach to it as extensions.
//
// The registry is process-wide and guarded by the meta-information lock, the only process-wide
// lock of the object model. The lock is created by its first user and, once finalisation has
// been requested, deleted by its last user, so that it can be used during start-up and
// shut-down in any order.
#pragma once

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/objets/ObjetInterfacableExtensible.h"

namespace qv {

struct IMetaInfo : virtual IInterfaceExtensible {
  static constexpr TGUID IID = GUID("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  virtual String GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo {
  static constexpr TGUID IID = GUID("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
  virtual const TClasse* GetClasse() = 0;
  virtual TRef<IMetaInfoClasse> GetMetaInfoParent() = 0;
};

struct IAvecMetaInfoClasse : virtual IInterface {
  static constexpr TGUID IID = GUID("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
  // The meta-information of the object's class.
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct ICacheGuid : virtual IInterface {
  static constexpr TGUID IID = GUID("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GetGuidConnu() = 0;
  virtual void SetGuidConnu(bool AConnu) = 0;
};

// Always self-destroying; lives as long as the registry holds it.
class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual ICacheGuid,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo {
  QV_CLASSE(TMetaInfo)
  QV_INTERFACES(TObjetInterfacableExtensible, ICacheGuid, IAvecMetaInfoClasse, IMetaInfo)
 public:
  TMetaInfo(const TGUID& AGuid, bool AGuidConnu, String ANom);

  String GetNom() override { return FNom; }
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  bool GetGuidConnu() override { return FGuidConnu; }
  void SetGuidConnu(bool AConnu) override { FGuidConnu = AConnu; }
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;

 private:
  TGUID FGuid;
  bool FGuidConnu;
  String FNom;
};

// The meta-information of a class: its name in upper case, GUID zero and not known.
class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
  QV_CLASSE(TMetaInfoClasse)
  QV_INTERFACES(TMetaInfo, IMetaInfoClasse)
 public:
  TMetaInfoClasse(const TClasse* AClasse, TRef<IMetaInfoClasse> AParent);

  const TClasse* GetClasse() override { return FClasse; }
  TRef<IMetaInfoClasse> GetMetaInfoParent() override { return FMetaInfoParent; }

 private:
  const TClasse* FClasse;
  TRef<IMetaInfoClasse> FMetaInfoParent;
};

// The registry itself (one per process, inside TSingletonMetaInfo).
class TListeMetaInfo {
 public:
  TListeMetaInfo() = default;
  TListeMetaInfo(const TListeMetaInfo&) = delete;
  TListeMetaInfo& operator=(const TListeMetaInfo&) = delete;
  ~TListeMetaInfo();

  // The meta-information of AGuid; created, with the name as given and the GUID known, under
  // the name and each alias (upper-cased) on the first request. Later requests ignore the
  // name and aliases.
  TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const String& ANom, const TStringDynArray& AAlias = {});
  // The meta-information of a class, created with its parents' on the first request; nil for
  // a nil class.
  TRef<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  // The one meta-information of that name or alias (case ignored); nil when there is none or
  // several.
  TRef<IMetaInfo> GetMetaInfoParNom(StringView ANom);
  // The GUID of a meta-information; one is generated and registered when it has none.
  TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

 private:
  std::unordered_map<String, std::vector<TRef<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, TRef<IMetaInfo>, TGUIDHash> FAssocGuidInterface;
  // Index of the class entries by class (they are held by FAssocStringInterface).
  std::unordered_map<const TClasse*, IMetaInfoClasse*> FAssocClasse;
};

// The meta-information lock: a recursive critical section created on demand, and a state word
// changed only by atomic operations:
//   bits 0-19   threads inside or waiting
//   bits 20-29  threads creating or deleting the critical section (units of 0x100000)
//   bit 30      the critical section exists
//   bit 31      finalisation requested
class TSectionCritiqueMetaInfo {
 public:
  static constexpr uint32_t Compteur = 0x000FFFFF;
  static constexpr uint32_t Tentative = 0x00100000;
  static constexpr uint32_t Tentatives = 0x3FF00000;
  static constexpr uint32_t Existe = 0x40000000;
  static constexpr uint32_t Finalisation = 0x80000000;

  constexpr TSectionCritiqueMetaInfo() = default;
  TSectionCritiqueMetaInfo(const TSectionCritiqueMetaInfo&) = delete;
  TSectionCritiqueMetaInfo& operator=(const TSectionCritiqueMetaInfo&) = delete;

  void Entrer();
  void Sortir();
  // Once finalisation is requested, the last thread to leave deletes the critical section.
  void DemanderFinalisation();
  uint32_t Etat() const { return FEtat.load(); }

 private:
  std::atomic<uint32_t> FEtat{0};
  std::atomic<std::recursive_mutex*> FSection{nullptr};
  std::atomic<bool> FFinalisationDemandee{false};
};

class TSingletonMetaInfo : public TClasseFinalisable {
 public:
  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();
  static uint32_t EtatSectionCritique();

  // Each takes the meta-information lock itself; callers that chain several of them (reading
  // a name and creating its object) hold it around the whole.
  static TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const String& ANom, const TStringDynArray& AAlias = {});
  static TRef<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  static TRef<IMetaInfo> GetMetaInfoParNom(StringView ANom);
  static TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

  // Frees the registry (and every meta-information with its extensions), then requests the
  // finalisation of the lock. Run at program end; a later use starts an empty registry.
  static void Finaliser();
  // The registry's generation, never 0: it changes when the registry is freed, so that what
  // was kept from it (a class's cached recipe) is no longer taken for current.
  static uint64_t Generation();

 private:
  static TListeMetaInfo& Liste();
};

// Holds the meta-information lock for a scope.
class TVerrouMetaInfo {
 public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

}  // namespace qv
