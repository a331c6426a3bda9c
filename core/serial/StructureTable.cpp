#include "core/serial/StructureTable.h"

#include <string>

#include "core/base/Chaines.h"
#include "core/base/Format.h"

namespace qv {

String TStructureChamp::GetDeclaration() const {
  String R = GetDeclarationType();
  if (FNullInterdit) R += u" NOT NULL";
  return R;
}

String TStructureChampChaine::GetDeclarationType() const { return Format(u"VARCHAR (%d)", {FTaille}); }

String TStructureChampChaine::GetValeur() const {
  String R = u"'";
  for (char16_t C : FValeurChaine) {
    if (C == u'\\' && FFormatSQLST == FSSQL_MySQL) R += u'\\';
    if (C == u'\'') R += u'\'';
    R += C;
  }
  R += u'\'';
  return R;
}

String TStructureChampCardinal::GetDeclarationType() const {
  return FFormatSQLST == FSSQL_MySQL ? u"INTEGER UNSIGNED" : u"INTEGER";
}

namespace {
}  // namespace

// The unsigned value as it is: 4294967295, never -1.
String TStructureChampCardinal::GetValeur() const { return IntToStr(FValeur); }

String TStructureChampInteger::GetValeur() const { return IntToStr(FValeur); }

TStructureChamp* TStructureTable::AjouterChamp(std::unique_ptr<TStructureChamp> AChamp) {
  AChamp->SetFormatSQL(FFormatSQL);
  FChamps.push_back(std::move(AChamp));
  return FChamps.back().get();
}

TStructureIndex* TStructureTable::AjouterIndex(std::unique_ptr<TStructureIndex> AIndex) {
  FIndex.push_back(std::move(AIndex));
  return FIndex.back().get();
}

TStructureChamp* TStructureTable::GetChamp(StringView ANom) const {
  for (const auto& C : FChamps)
    if (C->GetNom() == ANom) return C.get();
  return nullptr;
}

}  // namespace qv
