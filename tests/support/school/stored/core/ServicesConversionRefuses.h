// The conversion services' stand-in that refuses every operation the interface leaves abstract
// ("non attendu"); a test's stand-in derives from it and gives only what its layouts call (the
// operations with a default keep it: the tables' checked operations).
#pragma once

#include "core/base/Exception.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/ServicesConversionNet.h"

namespace qv {
namespace test {

class TServicesConversionRefuses : public TObjetInterfacable, public virtual IServicesConversionNet {
  QV_INTERFACES(TObjetInterfacable, IServicesConversionNet)
 public:
  TServicesConversionRefuses() : TObjetInterfacable(true) {}
  Cardinal CreerCoordonnees(TBaseXi*, const TypeCoordonnees&) override { throw Exception(u"non attendu"); }
  Cardinal CreerEleveHistorique(TBaseXi*, const String&, const String&, TDateTime, const String&) override {
    throw Exception(u"non attendu");
  }
  Cardinal CreerAuthentifiant(TBaseXi*, const TypeAuthentifiant&) override { throw Exception(u"non attendu"); }
  Cardinal CreerVille(TBaseXi*, const TypeVille&) override { throw Exception(u"non attendu"); }
  Cardinal CreerRelationEleveResponsable(TBaseXi*, const TypeRelationEleveResponsable&) override {
    throw Exception(u"non attendu");
  }
  void ModifierDestinataireInfosGenerales(TBaseXi*, Cardinal, bool) override { throw Exception(u"non attendu"); }
  void SupprimerAuthentifiant(TBaseXi*, Cardinal) override { throw Exception(u"non attendu"); }
  void SupprimerCoordonnees(TBaseXi*, Cardinal) override { throw Exception(u"non attendu"); }
  Cardinal CreerFichierExterne(TBaseXi*, const String&, Cardinal, Int64, const String&) override {
    throw Exception(u"non attendu");
  }
  void ModifierOrigineCreationCivilite(TBaseXi*, Cardinal, TypeOrigineCreationCivilite) override {
    throw Exception(u"non attendu");
  }
  Cardinal CreerCivilite(TBaseXi*, const TypeCivilite&) override { throw Exception(u"non attendu"); }
  Cardinal CreerClasse(TBaseXi*, const String&, bool) override { throw Exception(u"non attendu"); }
  Cardinal CreerClasseHistorique(TBaseXi*, const String&, Cardinal) override { throw Exception(u"non attendu"); }
};

// A conversion services' stand-in published for the life of the object, withdrawn after.
template <class TServices>
class TPublicationServicesConversion {
 public:
  TPublicationServicesConversion() {
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  ~TPublicationServicesConversion() { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  TPublicationServicesConversion(const TPublicationServicesConversion&) = delete;
  TPublicationServicesConversion& operator=(const TPublicationServicesConversion&) = delete;
  TServices* operator->() const { return FServices.get(); }

 private:
  TRef<TServices> FServices{Construire<TServices>()};
};

}  // namespace test
}  // namespace qv
