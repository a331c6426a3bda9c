#include "core/ordres/InterfaceService.h"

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

}  // namespace

void DecrireParametre(TInfoParametreServiceInvocable& ADescription, const TMethodeService& AMethode, const String& ANom,
                      Integer ADecalage, TModeDeclare AMode, const TInfoType* AInfo, bool ATableauOuvert,
                      IInfosADeclarer* ADeclarer) {
  ADescription.FNom = ANom;
  ADescription.FNomComplet = ANom;
  ADescription.FDecalage = ADecalage;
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
                     const TInfoType* AInfo, IInfosADeclarer* ADeclarer) {
  ADescription.FNom = u"Result";
  ADescription.FNomComplet = ADescription.FNom;
  ADescription.FDecalage = 0;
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
  AffecterSerialisateur(ADescription, AMethode, AInfo, CreerSerialisateur(ADescription.FNom, AInfo, ADeclarer));
}

}  // namespace detail

}  // namespace qv
