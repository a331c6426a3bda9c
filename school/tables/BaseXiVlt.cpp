#include "school/tables/BaseXiVlt.h"

#include <array>

#include "core/base/Verification.h"

namespace qv {

QV_DEFINIR_CLASSE(TBaseXiDor, TBaseXi)
QV_DEFINIR_CLASSE(TBaseXiVlt, TBaseXiDor)

namespace {

constexpr std::array<StringView, 22> CNomsBlocsParametresVlt = {
#define QV_PARAMETRES_VLT(N, C, B, ...) B,
#include "school/tables/ListeBaseXiVlt.inc"
};

}  // namespace

StringView TBaseXiDor::NomBlocParametres(Integer AIndice) noexcept {
  if (AIndice < 0 || AIndice >= static_cast<Integer>(CNomsBlocsParametresVlt.size())) return {};
  return CNomsBlocsParametresVlt[static_cast<std::size_t>(AIndice)];
}

void TBaseXiDor::CreerParametres() {
  TBaseXi::CreerParametres();
#define QV_PARAMETRES_VLT(N, C, B, ...) CreerParametresVlt<C __VA_OPT__(, ) __VA_ARGS__>();
#include "school/tables/ListeBaseXiVlt.inc"
}

void TBaseXiDor::CreerTables() {
#define QV_TABLE_VLT(N, C, ...) CreerTableVlt<C __VA_OPT__(, ) __VA_ARGS__>();
#include "school/tables/ListeBaseXiVlt.inc"
}

void TBaseXiDor::DeclarerTablesParGenre() {
  TBaseXi::DeclarerTablesParGenre();
#define QV_GENRE_VLT(E, V, T) AssocGenre().DefinirTable(InfoType<E>(), E::V, Table<T>());
#include "school/tables/GenresBaseXiVlt.inc"
}

}  // namespace qv
