// The school base: one school's in-memory database for one school year. TBaseXiDor builds what
// the products sharing this data model have in common (the parameter objects and the tables of
// school/tables/ListeBaseXiVlt.inc, in its order); TBaseXiVlt is the base this server creates.
//
//   std::unique_ptr<TBaseXiVlt> LBase = TBaseXi::Creer<TBaseXiVlt>(0);
//   TXiEleve* LEleves = LBase->Table<TXiEleve>();
//   TParametresGrille* LGrille = LBase->Parametres<TParametresGrille>();
//
// Every object is owned by TBaseXi's registries; the typed accessors are lookups that stay valid
// until the base is freed.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "school/tables/ClassesBaseXiVlt.h"
#include "school/tables/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TBaseXiDor : public TBaseXi {
  QV_CLASSE(TBaseXiDor)
 public:
  using TBaseXi::TBaseXi;

  // The 22 parameter objects, in the list's order, each given the base's publisher.
  void CreerParametres() override;
  // The 323 tables, in the list's order, each given the objects the list names.
  void CreerTables() override;

  // The genre map of school/tables/GenresBaseXiVlt.inc, in its order.
  void DeclarerTablesParGenre() override;

  // The table that the genre map gives that value; none when the value has no table or its
  // enumeration was never mapped.
  template <EnumerationDeclaree E>
  TXiClientServeur_* TableDuGenre(E AValeur) {
    const std::vector<TXiClientServeur_*>* LTables = AssocGenre().Tables(InfoType<E>());
    const std::size_t LOrdinal = static_cast<std::size_t>(AValeur);
    return LTables && LOrdinal < LTables->size() ? (*LTables)[LOrdinal] : nullptr;
  }
  TXiClientServeur_* TableDeGenreRessource(TypeGenreRessource AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreRessourceEx(TypeGenreRessourceEx AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreFamille(TypeGenreFamille AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeParticipantConseil(TypeParticipantConseil AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre) {
    return TableDuGenre(AGenre);
  }
  TXiClientServeur_* TableDeGenreRencontre(TypeGenreRencontre AGenre) { return TableDuGenre(AGenre); }

  // The block name of the parameter object at that creation position ("" for the one that has
  // no block; "" outside 0 .. NombreParametres - 1).
  static StringView NomBlocParametres(Integer AIndice) noexcept;

  // The parameter object of exactly that class; none when the base has none.
  template <class T>
  T* Parametres() const {
    auto LIterateur = FParametresParClasse.find(std::type_index(typeid(T)));
    return LIterateur == FParametresParClasse.end() ? nullptr : static_cast<T*>(LIterateur->second);
  }
  // The table of exactly that class; none when the base has none.
  template <class T>
  T* Table() const {
    return static_cast<T*>(GetTable(T::Classe()));
  }

 private:
  // An object that the list gives a constructor: it was created before (the list's order).
  template <class T>
  T* ObjetCree() const {
    T* R;
    if constexpr (std::is_base_of_v<TParametresBase, T>) {
      R = Parametres<T>();
    } else {
      R = Table<T>();
    }
    QV_DCHECK(R != nullptr);
    return R;
  }
  template <class T, class... TObjets>
  void CreerParametresVlt() {
    auto LParametres = std::make_unique<T>(ObjetCree<TObjets>()...);
    FParametresParClasse[std::type_index(typeid(T))] = LParametres.get();
    AjouterParametres(std::move(LParametres));
  }
  template <class T, class... TObjets>
  void CreerTableVlt() {
    AjouterTable(std::make_unique<T>(ObjetCree<TObjets>()...));
  }

  std::unordered_map<std::type_index, TParametresBase*> FParametresParClasse;
};

class TBaseXiVlt : public TBaseXiDor {
  QV_CLASSE(TBaseXiVlt)
 public:
  using TBaseXiDor::TBaseXiDor;
};

}  // namespace qv
