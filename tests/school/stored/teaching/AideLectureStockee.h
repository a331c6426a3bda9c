// What the stored timetable tables' tests share: a stored record's bytes as a base reads them, the
// article one record gives through a stored table's article loop, and the conversion services'
// stand-in base whose every operation but those a test overrides raises.
#pragma once

#include <optional>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

namespace qv {
namespace test {

// A stored record's bytes, field after field as laid out (an aligned layout's trailing padding
// zero), after the article's marker when ACanari. For the layouts without strings, raw blocks and
// field-by-field records have the same bytes.
template <class TNet>
TBytes OctetsNet(const TNet& ANet, bool ACanari) {
  TOctets O;
  if (ACanari) O.Entier(CanariArticle);
  const size_t Debut = O.Taille();
  auto Ajouter = [&](const auto& AChamp) {
    const auto* P = reinterpret_cast<const Byte*>(&AChamp);
    O.FOctets.insert(O.FOctets.end(), P, P + sizeof(AChamp));
  };
  VisiterChampsNet(ANet, Ajouter);
  O.Zeros(static_cast<size_t>(InfoType<TNet>()->FTailleStockee) - (O.Taille() - Debut));
  return O.FOctets;
}

// Whether the base's articles carry a marker: AvecCanaris (AideBaseDor.h).

// The article one record of AOctets gives through the stored table ANom (none when no article
// was created).
template <class TTable>
std::optional<typename TTable::TEnregistrement> LireArticleStocke(TBaseDorEssai& ABase, const char16_t* ANom,
                                                                  const TBytes& AOctets, TRef<IErreur>& AErreur) {
  const Cardinal N = LireArticleNet<TTable>(ABase, ANom, AOctets, AErreur);
  if (N == 0) return std::nullopt;
  return ABase.Xi().Table<TTable>()->Lire(N);
}

// The same from a stored record, as the base reads it.
template <class TTable, class TNet>
std::optional<typename TTable::TEnregistrement> LireNet(TBaseDorEssai& ABase, const char16_t* ANom, const TNet& ANet,
                                                        TRef<IErreur>& AErreur) {
  return LireArticleStocke<TTable>(ABase, ANom, OctetsNet(ANet, AvecCanaris(ABase)), AErreur);
}

// The conversion services a test publishes: every operation the interface leaves abstract raises.
class TServicesConversionNonAttendus : public TObjetInterfacable, public virtual IServicesConversionNet {
  QV_INTERFACES(TObjetInterfacable, IServicesConversionNet)
 public:
  TServicesConversionNonAttendus() : TObjetInterfacable(true) {}
  [[noreturn]] static Cardinal NonAttendu() { throw Exception(u"non attendu"); }
  Cardinal CreerCoordonnees(TBaseXi*, const TypeCoordonnees&) override { NonAttendu(); }
  Cardinal CreerEleveHistorique(TBaseXi*, const String&, const String&, TDateTime, const String&) override { NonAttendu(); }
  Cardinal CreerAuthentifiant(TBaseXi*, const TypeAuthentifiant&) override { NonAttendu(); }
  Cardinal CreerVille(TBaseXi*, const TypeVille&) override { NonAttendu(); }
  Cardinal CreerRelationEleveResponsable(TBaseXi*, const TypeRelationEleveResponsable&) override { NonAttendu(); }
  void ModifierDestinataireInfosGenerales(TBaseXi*, Cardinal, bool) override { NonAttendu(); }
  void SupprimerAuthentifiant(TBaseXi*, Cardinal) override { NonAttendu(); }
  void SupprimerCoordonnees(TBaseXi*, Cardinal) override { NonAttendu(); }
  Cardinal CreerFichierExterne(TBaseXi*, const String&, Cardinal, Int64, const String&) override { NonAttendu(); }
  void ModifierOrigineCreationCivilite(TBaseXi*, Cardinal, TypeOrigineCreationCivilite) override { NonAttendu(); }
  Cardinal CreerCivilite(TBaseXi*, const TypeCivilite&) override { NonAttendu(); }
  Cardinal CreerClasse(TBaseXi*, const String&, bool) override { NonAttendu(); }
  Cardinal CreerClasseHistorique(TBaseXi*, const String&, Cardinal) override { NonAttendu(); }
};

}  // namespace test
}  // namespace qv
