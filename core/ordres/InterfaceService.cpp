#include "core/ordres/InterfaceService.h"

#include <algorithm>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SParametreSansSerialisateur, u"Le paramètre \"%s\" de la méthode %s (type %s) ne peut pas être transmis.")

TInfosInterfaceService::TInfosInterfaceService(const TGUID& AGuid, const char16_t* ANom,
                                               const TInfosInterfaceService* AParent,
                                               std::initializer_list<TMethodeService> AMethodes)
    : FGuid(AGuid), FNom(ANom), FParent(AParent), FMethodes(AMethodes) {}

Integer TInfosInterfaceService::NombreMethodes() const {
  return (FParent ? FParent->NombreMethodes() : 0) + static_cast<Integer>(FMethodes.size());
}

const TMethodeService* TInfosInterfaceService::Methode(Integer AIndice) const {
  if (AIndice < 0) return nullptr;
  const Integer Herites = FParent ? FParent->NombreMethodes() : 0;
  if (AIndice < Herites) return FParent->Methode(AIndice);
  const auto Propre = static_cast<size_t>(AIndice - Herites);
  return Propre < FMethodes.size() ? &FMethodes[Propre] : nullptr;
}

Integer TInfosInterfaceService::NumeroMethode(const String& ANom) const {
  std::call_once(FNumerosFaits, [this] {
    const Integer N = NombreMethodes();
    FNumerosParNom.reserve(static_cast<size_t>(N));
    for (Integer I = 0; I < N; ++I) FNumerosParNom.emplace(Methode(I)->FNom, I);
  });
  const auto P = FNumerosParNom.find(ANom);
  return P != FNumerosParNom.end() ? P->second : -1;
}

const std::vector<Integer>& TInfosInterfaceService::MethodesAvecParametre(const String& ANomParametre) const {
  std::call_once(FParametresFaits, [this] {
    const Integer N = NombreMethodes();
    for (Integer I = 0; I < N; ++I)
      for (const String& Parametre : Methode(I)->FNomsParametres) FMethodesParParametre[Parametre].push_back(I);
  });
  static const std::vector<Integer> Aucune;
  const auto P = FMethodesParParametre.find(ANomParametre);
  return P != FMethodesParParametre.end() ? P->second : Aucune;
}

namespace detail {

namespace {

void AffecterSerialisateur(TInfoParametreServiceInvocable& ADescription, const TMethodeService& AMethode,
                           const TInfoType* AInfo, TRef<ISerialisateurParametre> ASerialisateur) {
  if (!ASerialisateur)
    throw Exception(Texte(SParametreSansSerialisateur, {ADescription.FNom, AMethode.FNom, AInfo->FNom}));
  ADescription.SetSerialisateur(std::move(ASerialisateur));
}

bool EstReferenceObjet(const TInfoType* AInfo) {
  return AInfo->FGenre == TGenreType::tkInterface || (AInfo->FGenre == TGenreType::tkClass && AInfo->FClasse);
}

// The bytes a value of that type took on the stack of the original 32-bit build. A set passed
// by value is described as read from the frame itself (not through an address), so its slot
// holds all of its bytes, like a record's: a set of more than 32 elements takes more than one
// word.
Integer TaillePileType(const TInfoType* AInfo, bool ATableauOuvert) {
  if (ATableauOuvert) return 8;  // the address of the first element and the highest index
  switch (AInfo->FGenre) {
    case TGenreType::tkInt64: return 8;
    case TGenreType::tkFloat: case TGenreType::tkRecord: case TGenreType::tkArray: case TGenreType::tkSet:
      return std::max(4, (AInfo->FTailleStockee + 3) / 4 * 4);
    default: return 4;
  }
}

// Whether the original build passed the value by address.
bool PasseParAdresse(TModeDeclare AMode, const TInfoType* AInfo, bool ATableauOuvert) {
  switch (AMode) {
    case TModeDeclare::Var: case TModeDeclare::Out: return true;
    case TModeDeclare::Const:
      return !ATableauOuvert && AInfo->FGenre != TGenreType::tkFloat && AInfo->FTailleStockee > 4;
    case TModeDeclare::Valeur: break;
  }
  return false;
}

}  // namespace

void DecrireParametre(TInfoParametreServiceInvocable& ADescription, const TMethodeService& AMethode, const String& ANom,
                      Integer ADecalageCase, Integer& ATaillePile, TModeDeclare AMode, const TInfoType* AInfo,
                      bool ATableauOuvert, IInfosADeclarer* ADeclarer) {
  ADescription.FNom = ANom;
  ADescription.FNomComplet = ANom;
  ADescription.FDecalage = ATaillePile + 8;
  ADescription.FDecalageCase = ADecalageCase;
  ATaillePile += PasseParAdresse(AMode, AInfo, ATableauOuvert) ? 4 : TaillePileType(AInfo, ATableauOuvert);
  switch (AMode) {
    case TModeDeclare::Valeur:
      ADescription.FModes = !ATableauOuvert && EstReferenceObjet(AInfo) ? MP_Entree | MP_Sortie : MP_Entree;
      break;
    case TModeDeclare::Const:
      // Passed by address when larger than one 32-bit word (an open array: two words).
      ADescription.FModes = ATableauOuvert || AInfo->FTailleStockee > 4 ? MP_Entree | MP_Adresse : MP_Entree;
      break;
    case TModeDeclare::Var: ADescription.FModes = MP_Entree | MP_Sortie | MP_Adresse; break;
    case TModeDeclare::Out: ADescription.FModes = MP_Sortie | MP_Adresse; break;
  }
  AffecterSerialisateur(ADescription, AMethode, AInfo,
                        ATableauOuvert ? CreerSerialisateurTableauOuvert(ANom, AInfo, ADeclarer)
                                       : CreerSerialisateur(ANom, AInfo, ADeclarer));
}

void DecrireResultat(TInfoParametreServiceInvocable& ADescription, const TMethodeService& AMethode,
                     const TInfoType* AInfo, Integer& ATaillePile, IInfosADeclarer* ADeclarer) {
  ADescription.FNom = u"Result";
  ADescription.FNomComplet = ADescription.FNom;
  ADescription.FDecalageCase = 0;
  // Returned in a register (a value of at most 4 bytes, an object reference, a 64-bit integer, a
  // float), it was out only; otherwise the caller passed its address.
  bool EnRegistre = true;
  switch (AInfo->FGenre) {
    case TGenreType::tkUString: case TGenreType::tkLString: case TGenreType::tkWString: case TGenreType::tkString:
    case TGenreType::tkInterface: case TGenreType::tkDynArray: case TGenreType::tkVariant:
      EnRegistre = false;
      break;
    case TGenreType::tkRecord: case TGenreType::tkArray: EnRegistre = AInfo->FTailleStockee <= 4; break;
    default: break;
  }
  ADescription.FModes = EnRegistre ? MP_Sortie : MP_Sortie | MP_Adresse;
  ADescription.FDecalage = EnRegistre ? 0 : ATaillePile + 8;
  if (!EnRegistre) ATaillePile += 4;
  AffecterSerialisateur(ADescription, AMethode, AInfo, CreerSerialisateur(ADescription.FNom, AInfo, ADeclarer));
}

}  // namespace detail

}  // namespace qv
