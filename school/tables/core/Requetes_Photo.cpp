/*
 * Links people to photo files named after their identifier, in a folder that depends on the kind
 * of person and the rank of the base. A path query joins folder and name without looking at the
 * disk, while the list query walks a whole table and tests each file. Both get the folder from a
 * published extension, asked for again on each call.
 */
#include "school/tables/core/Requetes_Photo.h"

#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {
template <class TTable>
Cardinal IdentDe(const TTable* ATable, Cardinal ANumero) {
  return ATable->Lire(ANumero).Ident;
}

// The photo's file name of a person's identifier.
String NomFichierPhoto(Cardinal AIdent) { return IntToStr(AIdent) + u".jpg"; }

// P.FNumero, the number in the table, goes into the result, but the file is named after Ident: a
// person with Ident 42 needs "42.jpg". The disk is tested once per person, so the cost grows with
// the table.
template <class TTable>
TCardinalDynArray SansPhoto(const TTable* ATable, const String& ARepertoire) {
  TCardinalDynArray R;
  TypeParcoursXi P;
  ATable->InitialiserParcours(P);
  while (ATable->Suivant(P))
    if (!TFile::Exists(IncludeTrailingPathDelimiter(ARepertoire) + NomFichierPhoto(TTable::ArticleParcours(P)->FContenu.Ident)))
      R.push_back(P.FNumero);
  return R;
}
}  // namespace

String TRequetesPhoto::RepertoireGenre(TypeGenreRessourcePhoto AGenre) const {
  const TRef<ILocalisationPersistancePhoto> Localisation =
      Supports<ILocalisationPersistancePhoto>(TSingletonDictionnaireExtensions::GetExtension(ILocalisationPersistancePhoto::IID));
  // Stops here when no extension is published, before the pointer is used.
  if (!Localisation) throw Exception(Texte(SLocalisationPhotoAbsente));
  TypeIdentificationBase Identification;
  Identification.CalculDepuisRangBase = true;
  Identification.RangBase = FRangBase;
  return Localisation->GetRepertoireGenre(Identification, AGenre);
}

Cardinal TRequetesPhoto::IdentPersonne(TypeGenreRessourcePhoto AGenre, Cardinal ANumero) const {
  switch (AGenre) {
    case PHOTO_Eleve: return IdentDe(FEleves, ANumero);
    case PHOTO_Professeur: return IdentDe(FProfesseurs, ANumero);
    case PHOTO_Personnel: return IdentDe(FPersonnels, ANumero);
    default: return 0;
  }
}

String TRequetesPhoto::GetCheminPhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumero) const {
  // The folder comes first, so a missing extension is reported before an unknown person.
  const String Repertoire = RepertoireGenre(AGenre);
  return IncludeTrailingPathDelimiter(Repertoire) + NomFichierPhoto(IdentPersonne(AGenre, ANumero));
}

TCardinalDynArray TRequetesPhoto::GetListeSansPhoto(TypeGenreRessourcePhoto AGenre) const {
  // The folder is asked for only inside the handled cases: another kind gives an empty list and
  // does not raise, even without the extension.
  switch (AGenre) {
    case PHOTO_Eleve: return SansPhoto(FEleves, RepertoireGenre(AGenre));
    case PHOTO_Professeur: return SansPhoto(FProfesseurs, RepertoireGenre(AGenre));
    case PHOTO_Personnel: return SansPhoto(FPersonnels, RepertoireGenre(AGenre));
    default: return {};
  }
}

template <>
TRequetesPhoto* TBaseXiDor::CreerRequetesReellesVlt<TRequetesPhoto>() {
  return EnregistrerRequetes(std::make_unique<TRequetesPhoto>(Table<TXiProfesseur>(), Table<TXiPersonnel>(),
                                                              Table<TXiEleve>(), NumeroBase()));
}

}  // namespace qv
