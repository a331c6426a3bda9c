/*
 * Finds the follow-ups of absences and lateness, either by the record they follow or by a medium
 * or member of staff of one of their two exchanges. The lookups by exchange share one helper,
 * which fills a single field of a key and hands it to the index ordered on that field. The lookups
 * by followed record use the unique index with a longer or shorter part of its key.
 */
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"

#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {

TCardinalDynArray TXiSuiviAbsenceRetard::GetListeSuivisDElement(Cardinal ANumeroElement,
                                                                TypeGenreAbsenceRetard AGenreAbsenceRetard) const {
  TypeSuiviAbsenceRetard LCle{};
  LCle.GenreAbsenceRetard = AGenreAbsenceRetard;
  LCle.NumeroElement = ANumeroElement;
  // The genre is part of the key because the number alone is ambiguous: absence 12 and lateness 12
  // are different records.
  return ListeNumerosDeCle(FIndexElement, LCle, 2);
}

// AEchange picks the exchange within the record, AChamp the field within that exchange. AIndex
// must be the one whose first field is that same pair, since the key holds nothing else.
TCardinalDynArray TXiSuiviAbsenceRetard::SuivisDEchange(TIndexComparaison<TypeSuiviAbsenceRetard>* AIndex,
                                                        TypeEchange TypeSuiviAbsenceRetard::*AEchange,
                                                        Cardinal TypeEchange::*AChamp, Cardinal AValeur) const {
  TypeSuiviAbsenceRetard LCle{};
  (LCle.*AEchange).*AChamp = AValeur;
  return ListeNumerosDeCle(AIndex, LCle, 1);
}

TCardinalDynArray TXiSuiviAbsenceRetard::GetListeSuivisDeMediaEnvoi(Cardinal ANumeroMedia) const {
  return SuivisDEchange(FIndexMediaEnvoi, &TypeSuiviAbsenceRetard::Envoi, &TypeEchange::NumeroMedia, ANumeroMedia);
}

TCardinalDynArray TXiSuiviAbsenceRetard::GetListeSuivisDeMediaReponse(Cardinal ANumeroMedia) const {
  return SuivisDEchange(FIndexMediaReponse, &TypeSuiviAbsenceRetard::Reponse, &TypeEchange::NumeroMedia, ANumeroMedia);
}

TCardinalDynArray TXiSuiviAbsenceRetard::GetListeSuivisDePersonnelEnvoi(Cardinal ANumeroPersonnel) const {
  return SuivisDEchange(FIndexPersonnelEnvoi, &TypeSuiviAbsenceRetard::Envoi, &TypeEchange::NumeroPersonnel,
                        ANumeroPersonnel);
}

TCardinalDynArray TXiSuiviAbsenceRetard::GetListeSuivisDePersonnelReponse(Cardinal ANumeroPersonnel) const {
  return SuivisDEchange(FIndexPersonnelReponse, &TypeSuiviAbsenceRetard::Reponse, &TypeEchange::NumeroPersonnel,
                        ANumeroPersonnel);
}

bool TXiSuiviAbsenceRetard::AUnSuiviSansMediaDEnvoi(Cardinal ANumeroElement,
                                                    TypeGenreAbsenceRetard AGenreAbsenceRetard) const {
  TypeSuiviAbsenceRetard LCle{};
  LCle.GenreAbsenceRetard = AGenreAbsenceRetard;
  LCle.NumeroElement = ANumeroElement;
  // The third compared field is the sending medium, left at 0 in the key. With media 0 and 5 among
  // the record's follow-ups, the one at 0 is found; with 5 alone, the result is false.
  return NumeroDeCle(FIndexElement, LCle, 3) != 0;
}

}  // namespace qv
