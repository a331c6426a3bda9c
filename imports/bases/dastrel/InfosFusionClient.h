// What a teacher-edition merge tells its caller, per table class name: how many articles the
// table held in the teacher-edition base, and how many articles of the served table the merge
// created, modified and deleted.
//
// Serialised form (complete form, after the class name): the number of entries (32-bit), then
// per entry, in ascending order of the names, the name and the four counts (32-bit each) in the
// record's order. A read count that is negative or above CMaxEntreesInfosFusion raises.
#pragma once

#include <map>

#include "core/serial/ObjetSerialisable.h"

namespace qv {

struct TypeInfosFusionClient {
  Integer NombreDansBaseDastrel = 0;
  Integer NombreArticlesCrees = 0;
  Integer NombreArticlesModifies = 0;
  Integer NombreArticlesSupprimes = 0;
  bool operator==(const TypeInfosFusionClient&) const = default;
};

using TListeInfosFusion = std::map<String, TypeInfosFusionClient>;

// More entries than a school base has tables by far.
inline constexpr Integer CMaxEntreesInfosFusion = 4096;

class TVltInfosFusionClient : public TObjetSerialisable {
  QV_CLASSE(TVltInfosFusionClient)
 public:
  explicit TVltInfosFusionClient(bool ALiberationAutomatique = true) : TObjetSerialisable(ALiberationAutomatique) {}
  TVltInfosFusionClient(bool ALiberationAutomatique, const TVltInfosFusionClient& AAutre)
      : TObjetSerialisable(ALiberationAutomatique), FInfos(AAutre.FInfos) {}

  void Vider() { FInfos.clear(); }
  // All four counts 0 when the name has no entry.
  TypeInfosFusionClient LireInfos(const String& ANomTable) const;
  void EcrireInfos(const String& ANomTable, const TypeInfosFusionClient& AInfos) { FInfos[ANomTable] = AInfos; }
  const TListeInfosFusion& Infos() const noexcept { return FInfos; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // Empties the entries first; on a refused count nothing is kept.
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  TListeInfosFusion FInfos;
};

}  // namespace qv
