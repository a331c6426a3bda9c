#include "core/objets/Enregistrement.h"

#include <algorithm>
#include <memory>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"

namespace qv::detail {

namespace {
Integer Aligner(Integer AValeur, Integer AAlignement) {
  return AAlignement <= 1 ? AValeur : (AValeur + AAlignement - 1) / AAlignement * AAlignement;
}
}  // namespace

TInfoType InfoTypeEnregistrement(const char16_t* ANom, Integer ATaille, std::initializer_list<TChampDeclare> AChamps,
                                 bool ACompact) {
  TInfoType Info;
  Info.FGenre = TGenreType::tkRecord;
  Info.FNom = ANom;
  Info.FTaille = ATaille;
  // The descriptor lives as long as the program (it is a function-local static of the record's
  // InfoTypeDe), and so does its field list.
  auto* Champs = new std::vector<TChampEnregistrement>();
  Champs->reserve(AChamps.size());
  Integer Decalage = 0;
  Integer Alignement = 1;
  for (const TChampDeclare& C : AChamps) {
    const Integer AlignementChamp = ACompact ? 1 : std::min(std::max(C.FType->FAlignementStocke, 1), 8);
    Decalage = Aligner(Decalage, AlignementChamp);
    Champs->push_back(TChampEnregistrement{C.FNom, C.FType, C.FDecalage, Decalage});
    Decalage += C.FType->FTailleStockee;
    Alignement = std::max(Alignement, AlignementChamp);
  }
  Info.FChamps = Champs;
  Info.FAlignementStocke = Alignement;
  Info.FTailleStockee = Aligner(Decalage, Alignement);
  return Info;
}

TInfoType InfoTypeTableau(const TInfoType* AElement, const TInfoType* AIndex, Integer ANombre, Integer ATaille) {
  TInfoType Info;
  Info.FGenre = TGenreType::tkArray;
  Info.FNom = u"array[" + (AIndex ? AIndex->FNom : u"0.." + IntToStr(ANombre - 1)) + u"] of " +
              AElement->FNom;
  Info.FTaille = ATaille;
  Info.FTypeElement = AElement;
  Info.FTypeIndex = AIndex;
  Info.FNombre = ANombre;
  Info.FTailleStockee = AElement->FTailleStockee * ANombre;
  Info.FAlignementStocke = AElement->FAlignementStocke;
  return Info;
}

}  // namespace qv::detail
