#include "core/serial/CustomFormatter.h"

#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

QV_RESOURCESTRING(SMetaInfoManquante, u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.")
QV_RESOURCESTRING(SEcritureTypeNonGere, u"%s.Write () ne sait pas écrire une donnée de type %s")
QV_RESOURCESTRING(SLectureTypeNonGere, u"%s.Read () ne sait pas lire une donnée de type %s")

namespace {
constexpr StringView NomNil = u"NIL";
}

QV_DEFINIR_CLASSE(TCustomFormatter, TObjetInterfacable)

TCustomFormatter::TCustomFormatter(const TEncoding* AEncodage, bool AAvecExceptions, TStream* AFlux, bool ALibererFlux,
                                   IInterface* AConteneur)
    : TObjetInterfacable(AConteneur, false),
      FFlux(AFlux ? AFlux : new TMemoryStream),
      FLibererFlux(AFlux ? ALibererFlux : true),
      FAvecExceptions(AAvecExceptions),
      FEncodage(AEncodage ? AEncodage : &TEncoding::UTF8()) {}

TCustomFormatter::~TCustomFormatter() {
  if (FLibererFlux) delete FFlux;
}

void TCustomFormatter::SetEncodage(const TEncoding* AEncodage) { FEncodage = AEncodage ? AEncodage : &TEncoding::UTF8(); }

Integer TCustomFormatter::EchecLecture() {
  if (FAvecExceptions) throw EReadError(Texte(SErreurLectureFlux));
  return -1;
}

Integer TCustomFormatter::EchecEcriture() {
  if (FAvecExceptions) throw EWriteError(Texte(SErreurEcritureFlux));
  return -1;
}

void TCustomFormatter::LeverTypeNonGere(const TInfoType* AInfo, bool AEcriture) {
  const String Genre = NomGenreType(AInfo ? AInfo->FGenre : TGenreType::tkUnknown);
  throw Exception(Texte(AEcriture ? SEcritureTypeNonGere : SLectureTypeNonGere, {ClasseObjet().NomClasse(), Genre}));
}

// ---------------------------------------------------------------------------------------------
// Names

Integer TCustomFormatter::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  return AMetaInfo ? EcrireChaine(AMetaInfo->GetNom()) : EcrireChaine(NomNil);
}

Integer TCustomFormatter::LireMetaInfo(TRef<IMetaInfo>& AMetaInfo) {
  AMetaInfo.Vider();
  String Nom;
  const Integer Resultat = LireChaine(Nom);
  if (Resultat < 0 || Nom == NomNil) return Resultat;
  AMetaInfo = MetaInfoDeNom(Nom);
  return Resultat;
}

TRef<IMetaInfo> TCustomFormatter::MetaInfoDeNom(const String& ANom) {
  TRef<IMetaInfo> MetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(ANom);
  if (!MetaInfo) throw Exception(Texte(SMetaInfoManquante, {ANom}));
  return MetaInfo;
}

Integer TCustomFormatter::EcrireClasse(const TClasse* AClasse) {
  TVerrouMetaInfo Verrou;
  return EcrireMetaInfo(TSingletonMetaInfo::GetMetaInfoClasse(AClasse).get());
}

Integer TCustomFormatter::LireClasse(const TClasse*& AClasse) {
  TVerrouMetaInfo Verrou;
  TRef<IMetaInfo> MetaInfo;
  const Integer Resultat = LireMetaInfo(MetaInfo);
  TRef<IMetaInfoClasse> MetaInfoClasse = Supports<IMetaInfoClasse>(MetaInfo);
  AClasse = MetaInfoClasse ? MetaInfoClasse->GetClasse() : nullptr;
  return Resultat;
}

// ---------------------------------------------------------------------------------------------
// Values by type information

Integer TCustomFormatter::Ecrire(const void* AValeur, const TInfoType* AInfo) {
  switch (AInfo ? AInfo->FGenre : TGenreType::tkUnknown) {
    case TGenreType::tkInteger:
      switch (AInfo->FTypeOrdinal) {
        case TTypeOrdinal::otSByte: return EcrireShortInt(*static_cast<const ShortInt*>(AValeur));
        case TTypeOrdinal::otUByte: return EcrireByte(*static_cast<const Byte*>(AValeur));
        case TTypeOrdinal::otSWord: return EcrireSmallInt(*static_cast<const SmallInt*>(AValeur));
        case TTypeOrdinal::otUWord: return EcrireWord(*static_cast<const Word*>(AValeur));
        case TTypeOrdinal::otSLong:
        case TTypeOrdinal::otULong: return EcrireLongWord(*static_cast<const LongWord*>(AValeur));
      }
      break;
    case TGenreType::tkFloat:
      switch (AInfo->FTypeFlottant) {
        case TTypeFlottant::ftSingle: return EcrireSingle(*static_cast<const Single*>(AValeur));
        case TTypeFlottant::ftDouble: return EcrireDouble(*static_cast<const Double*>(AValeur));
        case TTypeFlottant::ftExtended: return EcrireExtended(*static_cast<const TExtended*>(AValeur));
        case TTypeFlottant::ftComp:
        case TTypeFlottant::ftCurr: return 0;
      }
      break;
    case TGenreType::tkClass:
      if (AInfo->FClasse) break;  // an object reference, not a class reference
      return EcrireClasse(*static_cast<const TClasse* const*>(AValeur));
    case TGenreType::tkInt64: return EcrireInt64(*static_cast<const Int64*>(AValeur));
    case TGenreType::tkUString: return EcrireChaine(*static_cast<const String*>(AValeur));
    default: break;
  }
  LeverTypeNonGere(AInfo, true);
}

Integer TCustomFormatter::Lire(void* AValeur, const TInfoType* AInfo) {
  switch (AInfo ? AInfo->FGenre : TGenreType::tkUnknown) {
    case TGenreType::tkInteger:
      switch (AInfo->FTypeOrdinal) {
        case TTypeOrdinal::otSByte: return LireShortInt(*static_cast<ShortInt*>(AValeur));
        case TTypeOrdinal::otUByte: return LireByte(*static_cast<Byte*>(AValeur));
        case TTypeOrdinal::otSWord: return LireSmallInt(*static_cast<SmallInt*>(AValeur));
        case TTypeOrdinal::otUWord: return LireWord(*static_cast<Word*>(AValeur));
        case TTypeOrdinal::otSLong: return LireLongInt(*static_cast<LongInt*>(AValeur));
        case TTypeOrdinal::otULong: return LireLongWord(*static_cast<LongWord*>(AValeur));
      }
      break;
    case TGenreType::tkFloat:
      switch (AInfo->FTypeFlottant) {
        case TTypeFlottant::ftSingle: return LireSingle(*static_cast<Single*>(AValeur));
        case TTypeFlottant::ftDouble: return LireDouble(*static_cast<Double*>(AValeur));
        case TTypeFlottant::ftExtended: return LireExtended(*static_cast<TExtended*>(AValeur));
        case TTypeFlottant::ftComp:
        case TTypeFlottant::ftCurr: return 0;
      }
      break;
    case TGenreType::tkClass:
      if (AInfo->FClasse) break;  // an object reference, not a class reference
      return LireClasse(*static_cast<const TClasse**>(AValeur));
    case TGenreType::tkInt64: return LireInt64(*static_cast<Int64*>(AValeur));
    case TGenreType::tkUString: {
      auto& Chaine = *static_cast<String*>(AValeur);
      Chaine.clear();
      return LireChaine(Chaine);
    }
    default: break;
  }
  LeverTypeNonGere(AInfo, false);
}

Integer TCustomFormatter::EcrireTampon(const void* ATampon, Integer ATaille) {
  const auto* Octets = static_cast<const Byte*>(ATampon);
  Integer Total = 0;
  for (Integer I = 0; I < ATaille; ++I) {
    const Integer N = EcrireByte(Octets[I]);
    if (N < 0) return -1;
    Total += N;
  }
  return Total;
}

Integer TCustomFormatter::LireTampon(void* ATampon, Integer ATaille) {
  auto* Octets = static_cast<Byte*>(ATampon);
  Integer Total = 0;
  for (Integer I = 0; I < ATaille; ++I) {
    const Integer N = LireByte(Octets[I]);
    if (N < 0) return -1;
    Total += N;
  }
  return Total;
}

// ---------------------------------------------------------------------------------------------
// Objects

void TCustomFormatter::EcrireInterface(IInterface* AObjet, const TCustomFormatSerialisation* AFormat) {
  if (!AObjet) {
    EcrireMetaInfo(nullptr);
    return;
  }
  TRef<IInterface> Garde(AObjet);  // as the caller's reference would
  TRef<IAvecMetaInfoClasse> AvecMetaInfo = Supports<IAvecMetaInfoClasse>(AObjet);
  if (!AvecMetaInfo) return;
  {
    TVerrouMetaInfo Verrou;
    EcrireMetaInfo(AvecMetaInfo->GetMetaInfoClasse().get());
  }
  TCustomFormatSerialisation::SerialiserObjet(AFormat, AObjet, this);
}

void TCustomFormatter::EcrireObjet(IInterface* AObjet, const TCustomFormatSerialisation* AFormat) {
  EcrireInterface(AObjet, AFormat);
}

void TCustomFormatter::ResoudreNomLu() {
  const uint64_t Generation = TSingletonMetaInfo::Generation();
  if (FNomLu == FDernierNom && Generation == FGenerationDernierNom) return;
  // Looked up from a copy: the lookup may read objects of its own with this formatter.
  const String Nom = FNomLu;
  FDernierInstanciateur = Supports<IInstanciateur>(MetaInfoDeNom(Nom));
  FDernierNom = Nom;
  FGenerationDernierNom = Generation;
  // Another factory: the object made by the previous one is no longer of the name's class.
  FObjetRelisible = nullptr;
  FClasseRelisible = nullptr;
}

TObjetPossede TCustomFormatter::DeserialiserLu(const TCustomFormatSerialisation* AFormat, TObjetPossede AObjet) {
  // A name without a factory gives nil and its content stays unread.
  if (!AObjet) return AObjet;
  if (FProfondeurObjets >= ProfondeurMaximaleObjets) throw EReadError(Texte(SErreurLectureFlux));
  struct TProfondeur {
    Integer& FValeur;
    explicit TProfondeur(Integer& AValeur) : FValeur(++AValeur) {}
    ~TProfondeur() { --FValeur; }
  } Profondeur(FProfondeurObjets);
  TCustomFormatSerialisation::DeserialiserObjet(AFormat, AObjet.get(), this);
  return AObjet;
}

TObjetPossede TCustomFormatter::LireObjet(const TCustomFormatSerialisation* AFormat) {
  TObjetPossede Objet;
  if (LireChaine(FNomLu) < 0 || FNomLu == NomNil) return Objet;
  {
    TVerrouMetaInfo Verrou;
    ResoudreNomLu();
    if (FDernierInstanciateur) Objet = FDernierInstanciateur->Instancier();
  }
  return DeserialiserLu(AFormat, std::move(Objet));
}

namespace {
// The dynamic class of an object held by a smart pointer, its dereference evaluated once outside
// typeid.
const std::type_info& ClasseDe(const IInterface& AObjet) { return typeid(AObjet); }
}  // namespace

TObjetPossede TCustomFormatter::RelireObjet(const TCustomFormatSerialisation* AFormat, TObjetPossede AReutilisable) {
  TObjetPossede Objet;
  // The name of the object read last, in the same registry, read again into it: neither the name
  // is decoded nor the registry asked.
  if (AReutilisable && AReutilisable.get() == FObjetRelisible && FDernierInstanciateur &&
      TSingletonMetaInfo::Generation() == FGenerationDernierNom && ClasseDe(*AReutilisable) == *FClasseRelisible &&
      PasserNomEgal(FDernierNom))
    return DeserialiserRelu(AFormat, std::move(AReutilisable));
  if (LireChaine(FNomLu) < 0 || FNomLu == NomNil) return Objet;
  {
    TVerrouMetaInfo Verrou;
    ResoudreNomLu();
    if (AReutilisable && AReutilisable.get() == FObjetRelisible && ClasseDe(*AReutilisable) == *FClasseRelisible) {
      Objet = std::move(AReutilisable);
    } else if (FDernierInstanciateur) {
      Objet = FDernierInstanciateur->Instancier();
      FObjetRelisible = Objet.get();
      FClasseRelisible = Objet ? &ClasseDe(*Objet) : nullptr;
    }
  }
  // Kept only while nothing else can be made at its address: read again, or freed here.
  AReutilisable.reset();
  return DeserialiserRelu(AFormat, std::move(Objet));
}

TObjetPossede TCustomFormatter::DeserialiserRelu(const TCustomFormatSerialisation* AFormat, TObjetPossede AObjet) {
  try {
    return DeserialiserLu(AFormat, std::move(AObjet));
  } catch (...) {
    FObjetRelisible = nullptr;  // freed with the failed read
    throw;
  }
}

TRef<IInterface> TCustomFormatter::LireInterface(const TCustomFormatSerialisation* AFormat) {
  return ConfierAuxReferences(LireObjet(AFormat));
}

}  // namespace qv
