// Photo folders of a test, to publish in the dictionary of extensions under
// ILocalisationPersistancePhoto: every base's folder is the given root, and a kind's folder is
// <root>/ELEVES for the students, <root>/AUTRES for the others.
#pragma once

#include <utility>

#include "core/objets/ObjetInterfacable.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"

namespace qv::test {

class TLocalisationPhotosEssai : public TObjetInterfacable, public virtual ILocalisationPersistancePhoto {
  QV_INTERFACES(TObjetInterfacable, ILocalisationPersistancePhoto)
 public:
  explicit TLocalisationPhotosEssai(String ARacine) : TObjetInterfacable(true), FRacine(std::move(ARacine)) {}
  String GetRepertoire(bool) override { return FRacine; }
  void SetRepertoire(const String&) override {}
  String GetRepertoireBase(const TypeIdentificationBase&) override { return FRacine; }
  String GetRepertoireGenre(const TypeIdentificationBase&, TypeGenreRessourcePhoto AGenre) override {
    return FRacine + (AGenre == PHOTO_Eleve ? u"/ELEVES" : u"/AUTRES");
  }
  bool RepertoireBaseExiste(const TypeIdentificationBase&) override { return true; }

 private:
  String FRacine;
};

}  // namespace qv::test
