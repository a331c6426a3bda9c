#include "core/serial/SerialisateurParametreRaw.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/objets/Enregistrement.h"
#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

QV_DEFINIR_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametre)

namespace {

bool EstReference(TGenreType AGenre) {
  switch (AGenre) {
    case TGenreType::tkUString: case TGenreType::tkLString: case TGenreType::tkWString: case TGenreType::tkString:
    case TGenreType::tkDynArray: case TGenreType::tkInterface: case TGenreType::tkClass: case TGenreType::tkClassRef:
    case TGenreType::tkPointer: case TGenreType::tkProcedure: case TGenreType::tkMethod: case TGenreType::tkVariant:
      return true;
    default:
      return false;
  }
}

// Each Boolean of a value read as its bytes (alone, in a record, in a fixed-size array) made 0
// or 1: any other byte is True, as the formatter's Boolean reader reads it. A file or a peer may
// send any byte, and a byte other than 0 or 1 is not a bool. The value's fields are found by
// their offsets in memory, or in the stored image (AStocke); nothing past ATaille is touched.
void NormaliserBooleens(const TInfoType* AType, Byte* AOctets, Int64 ADecalage, Int64 ATaille, bool AStocke) {
  if (!AType || ADecalage < 0 || ADecalage >= ATaille) return;
  if (AType == InfoType<Boolean>()) {
    AOctets[ADecalage] = AOctets[ADecalage] != 0 ? 1 : 0;
    return;
  }
  if (AType->FGenre == TGenreType::tkRecord && AType->FChamps) {
    for (const TChampEnregistrement& Champ : *AType->FChamps)
      NormaliserBooleens(Champ.FType, AOctets,
                         ADecalage + (AStocke ? Champ.FDecalageStocke : static_cast<Int64>(Champ.FDecalage)), ATaille,
                         AStocke);
    return;
  }
  if (AType->FGenre == TGenreType::tkArray && AType->FTypeElement) {
    const Int64 Pas = AStocke ? AType->FTypeElement->FTailleStockee : AType->FTypeElement->FTaille;
    for (Integer I = 0; I < AType->FNombre; ++I)
      NormaliserBooleens(AType->FTypeElement, AOctets, ADecalage + I * Pas, ATaille, AStocke);
  }
}

void NormaliserBooleens(const TInfoType* AType, Byte* AValeur) {
  if (AType) NormaliserBooleens(AType, AValeur, 0, AType->FTaille, false);
}

// Walks a value and its stored image together; AFaire(value address, image offset, byte count)
// is called for each run of plain bytes.
template <class F>
void ParcourirImage(const TInfoType* AType, Byte* AValeur, Integer ADecalage, Integer ATailleImage, F& AFaire) {
  if (!AType || ADecalage >= ATailleImage) return;
  if (AType->FGenre == TGenreType::tkRecord && AType->FChamps) {
    for (const TChampEnregistrement& Champ : *AType->FChamps)
      ParcourirImage(Champ.FType, AValeur + Champ.FDecalage, ADecalage + Champ.FDecalageStocke, ATailleImage, AFaire);
    return;
  }
  if (AType->FGenre == TGenreType::tkArray && AType->FTypeElement) {
    const TInfoType* Element = AType->FTypeElement;
    for (Integer I = 0; I < AType->FNombre; ++I)
      ParcourirImage(Element, AValeur + static_cast<size_t>(I) * Element->FTaille,
                     ADecalage + I * Element->FTailleStockee, ATailleImage, AFaire);
    return;
  }
  if (EstReference(AType->FGenre)) return;
  const Integer Nombre = std::min({AType->FTaille, AType->FTailleStockee, ATailleImage - ADecalage});
  if (Nombre > 0) AFaire(AValeur, ADecalage, Nombre);
}

}  // namespace

void EcrireImageStockee(const TInfoType* AType, const void* AValeur, Byte* AImage, Integer ATailleImage) {
  auto Copier = [&](const Byte* AOctets, Integer ADecalage, Integer ANombre) {
    std::memcpy(AImage + ADecalage, AOctets, static_cast<size_t>(ANombre));
  };
  ParcourirImage(AType, const_cast<Byte*>(static_cast<const Byte*>(AValeur)), 0, ATailleImage, Copier);
}

void NormaliserBooleensImage(const TInfoType* AType, Byte* AImage, Integer ATailleImage) {
  NormaliserBooleens(AType, AImage, 0, ATailleImage, true);
}

void LireImageStockee(const TInfoType* AType, const Byte* AImage, Integer ATailleImage, void* AValeur) {
  auto Copier = [&](Byte* AOctets, Integer ADecalage, Integer ANombre) {
    std::memcpy(AOctets, AImage + ADecalage, static_cast<size_t>(ANombre));
  };
  ParcourirImage(AType, static_cast<Byte*>(AValeur), 0, ATailleImage, Copier);
  NormaliserBooleens(AType, static_cast<Byte*>(AValeur));
}

TSerialisateurParametreRaw::TSerialisateurParametreRaw(bool ALiberationAutomatique, Integer ATaille,
                                                       const TInfoType* AInfoType)
    : TSerialisateurParametre(ALiberationAutomatique, AInfoType), FTaille(std::max(ATaille, 0)) {}

TSerialisateurParametreRaw::TSerialisateurParametreRaw(const TInfoType* AEnregistrement, Integer ATaille,
                                                       TRef<ISerialisateurParametre> ASerialisateurValeur)
    : TSerialisateurParametre(true, AEnregistrement),
      FTaille(std::max(ATaille, 0)),
      FSerialisateurValeur(std::move(ASerialisateurValeur)) {}

TConteneurParametre* TSerialisateurParametreRaw::CreerConteneur(TGestionnaireConteneurs&, const String& ANom) {
  return new TConteneurParametreRaw(ANom, this);
}

void TSerialisateurParametreRaw::Copier(const void* ASource, void* ADestination, bool ALiberer) {
  if (FSerialisateurValeur)
    FSerialisateurValeur->Copier(ASource, ADestination, ALiberer);
  else if (ASource != ADestination)
    std::memcpy(ADestination, ASource, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::Vider(void* AAdresse, bool ALiberer) {
  if (FSerialisateurValeur)
    FSerialisateurValeur->Vider(AAdresse, ALiberer);
  else
    std::memset(AAdresse, 0, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  if (!FSerialisateurValeur) {
    AFormatter->EcrireTampon(AConteneur->FAdresseValeur, FTaille);
    return;
  }
  std::vector<Byte> Image(static_cast<size_t>(FTaille));
  EcrireImageStockee(FInfoType, AConteneur->FAdresseValeur, Image.data(), FTaille);
  AFormatter->EcrireTampon(Image.data(), FTaille);
}

void TSerialisateurParametreRaw::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  if (!FSerialisateurValeur) {
    AFormatter->LireTampon(AConteneur->FAdresseValeur, FTaille);
    NormaliserBooleensLus(static_cast<Byte*>(AConteneur->FAdresseValeur));
    return;
  }
  std::vector<Byte> Image(static_cast<size_t>(FTaille));
  if (AFormatter->LireTampon(Image.data(), FTaille) < 0) return;
  LireImageStockee(FInfoType, Image.data(), FTaille, AConteneur->FAdresseValeur);
}

// Only a value that the bytes read cover whole: a size given apart from the type may be smaller.
void TSerialisateurParametreRaw::NormaliserBooleensLus(Byte* AValeur) const {
  if (FInfoType && FInfoType->FTaille <= FTaille) NormaliserBooleens(FInfoType, AValeur);
}

bool TSerialisateurParametreRaw::LireDans(void* AAdresse, Integer APlace, IFormatter* AFormatter) {
  constexpr Integer TailleMax = 16;
  if (FSerialisateurValeur || FTaille > TailleMax || FTaille > APlace) return false;
  Byte Octets[TailleMax] = {};  // what an emptied container holds
  AFormatter->LireTampon(Octets, FTaille);
  NormaliserBooleensLus(Octets);
  std::memcpy(AAdresse, Octets, static_cast<size_t>(FTaille));
  return true;
}

void TSerialisateurParametreRaw::ConstruireValeur(void* AAdresse) {
  if (FSerialisateurValeur)
    FSerialisateurValeur->ConstruireValeur(AAdresse);
  else
    std::memset(AAdresse, 0, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::DetruireValeur(void* AAdresse) {
  if (FSerialisateurValeur) FSerialisateurValeur->DetruireValeur(AAdresse);
}

Integer TSerialisateurParametreRaw::TailleMemoire() {
  return FSerialisateurValeur ? FSerialisateurValeur->TailleMemoire() : FTaille;
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireLongInt(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::Deserialiser(AFormatter, AFormat);
  LongInt Taille = 0;
  AFormatter->LireLongInt(Taille);
  if (Taille < 0) throw EReadError(Texte(SErreurLectureFlux));
  FTaille = Taille;
}

void TSerialisateurParametreRaw::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  EcrireElementTrace(AFormatter, u"Taille", [&] { AFormatter->EcrireLongInt(FTaille); });
}

}  // namespace qv
