// The base of the built-in-article managers of the school base's tables: the manager keeps the
// school base it works on. Each table with built-in articles has its subclass, which its
// instantiator registers with the school base for the table's class (the base then owns it).
#pragma once

#include <exception>
#include <iterator>
#include <stdexcept>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "tables/BaseXi.h"
#include "tables/I_GestionnaireArticlesInitiaux.h"

namespace qv {

class TBaseXiDor;

class TGestionnaireArticlesInitiauxDorvan : public TGestionnaireArticlesInitiaux {
 public:
  // Raises EInvalidCast when ABase is not a school base.
  explicit TGestionnaireArticlesInitiauxDorvan(TBaseXi* ABase);

  TBaseXiDor& BaseXiDor() const { return *FBaseXiDor; }

 protected:
  // A built-in article created through the published services (ACreer(services, base)): its
  // number, or 0 when none are published or the creation raises, which is journalled under
  // ALieu.
  template <class F>
  Cardinal CreerParServices(const char16_t* ALieu, F ACreer) const {
    try {
      const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
      if (!Services) throw std::runtime_error("IServicesConversionNet");
      return ACreer(*Services, BaseXi());
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(ALieu);
      return 0;
    }
  }
  // A user's article adopted as a built-in one: its origin set through the table's checked
  // change (nothing when it has it already); a refusal is journalled under ALieu.
  template <class TTable, class TOrigine>
  static void AdopterOrigine(TTable& ATable, Cardinal ANumero, TOrigine AOrigine, const char16_t* ALieu) {
    try {
      auto Article = ATable.Lire(ANumero);
      if (Article.OrigineCreation == AOrigine) return;  // created with it
      Article.OrigineCreation = AOrigine;
      ATable.Modifier(ANumero, Article);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(ALieu);
    }
  }
  // One built-in row: the article ADOrigine() finds by its origin, else the one AParLibelle()
  // finds, else, unless ALectureSeule, the one ACreer(services, base) creates; an article found
  // by its label or created takes the row's origin when AAdopter, unless ALectureSeule. 0: none.
  template <class TTable, class TOrigine, class FOrigine, class FLibelle, class FCreer>
  Cardinal TrouverOuCreer(TTable& ATable, TOrigine AOrigine, FOrigine ADOrigine, FLibelle AParLibelle, FCreer ACreer,
                          bool AAdopter, bool ALectureSeule, const char16_t* ALieu) const {
    if (const Cardinal Existant = ADOrigine()) return Existant;
    Cardinal Numero = AParLibelle();
    if (ALectureSeule) return Numero;
    if (Numero == 0) Numero = CreerParServices(ALieu, ACreer);
    if (Numero != 0 && AAdopter) AdopterOrigine(ATable, Numero, AOrigine, ALieu);
    return Numero;
  }
  TBaseXi* BaseXi() const;
  // The colour of the built-in article of rank AIndice (from 0) of the reference lists whose
  // built-in articles take the twelve colours in turn (the absence and lateness reasons).
  static Integer CouleurDuCycle(Integer AIndice) {
    constexpr Integer cCouleurs[] = {0xFFFF00, 0xFF00FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0x0000FF,
                                     0x808000, 0x800080, 0x800000, 0x008000, 0x008080, 0x000080};
    return cCouleurs[static_cast<size_t>(AIndice) % std::size(cCouleurs)];
  }

  // The print templates without a print header (the older layouts hold none, the current layout
  // requires one) take the base's main one, so that the base can be written again; nothing on a
  // read-only base (its file is never written) nor while the base has no main header.
  template <class TTable>
  void DonnerEntetePrincipale(TTable& ATable, bool ALectureSeule) const {
    const Cardinal Principal = ALectureSeule ? 0 : NumeroEntetePrincipal();
    if (Principal == 0) return;
    for (const Cardinal N : ATable.ListeNumeros()) {
      auto Article = ATable.Lire(N);
      if (Article.NumeroEntete != 0) continue;
      Article.NumeroEntete = Principal;
      ATable.ModifierArticleSansControle(N, Article);
    }
  }
  // The base's main print header; 0 when none.
  Cardinal NumeroEntetePrincipal() const;

 private:
  TBaseXiDor* FBaseXiDor;
};

}  // namespace qv
