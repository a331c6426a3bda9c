// The photo files of the people of a base: a person's photo path and the people of a kind that
// have none. Both need the photo folders (I_LocalisationPersistancePhoto.h), which only the
// server and the single-user edition publish: without them they raise "anormal - seulement
// valable sur serveur et monoposte VELTRAC".
#pragma once

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiEleve;
class TXiPersonnel;
class TXiProfesseur;

QV_RESOURCESTRING(SLocalisationPhotoAbsente, u"anormal - seulement valable sur serveur et monoposte VELTRAC")

class TRequetesPhoto : public TRequetesXi {
 public:
  // None is owned; ARangBase is the rank of the base whose photos are served.
  TRequetesPhoto(TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels, TXiEleve* AEleves, Cardinal ARangBase)
      : FProfesseurs(AProfesseurs), FPersonnels(APersonnels), FEleves(AEleves), FRangBase(ARangBase) {}

  // The folder of the kind for the base, joined with "<Ident>.jpg" of the person, who must exist
  // (EExceptionArticleInexistant otherwise).
  String GetCheminPhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumero) const;
  // The people of that kind, in number order, whose photo file does not exist.
  TCardinalDynArray GetListeSansPhoto(TypeGenreRessourcePhoto AGenre) const;

 private:
  String RepertoireGenre(TypeGenreRessourcePhoto AGenre) const;
  // The person's identifier (raises for an unknown person).
  Cardinal IdentPersonne(TypeGenreRessourcePhoto AGenre, Cardinal ANumero) const;

  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
  TXiEleve* FEleves;
  Cardinal FRangBase;
};

}  // namespace qv
