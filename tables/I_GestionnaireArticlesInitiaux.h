// Initial-article managers: the manager of one table class finds or creates the table's
// built-in records once a base is loaded or created, and fills a table that was empty. The
// base of tables (tables/BaseXi.h) calls them: the first operation, the second, then the third
// when not read only.
#pragma once

#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IGestionnaireArticlesInitiaux : virtual IInterface {
  static constexpr TGUID IID = GUID("{33E56BCF-ECEB-4121-A218-BF88F4489639}");
  // Finds the table's built-in records and records their numbers; when not read only, creates
  // those that are missing.
  virtual void InitialiserArticlesSysteme(bool ALectureSeule) = 0;
  // The same for the predefined records (texts taken from the application's resources).
  virtual void InitialiserArticlesPredefinis(bool ALectureSeule) = 0;
  // ANombreArticles: what the table held before the first operation ran; a manager fills the
  // table with initial records when it is 0.
  virtual void CompleterArticlesInitiaux(Integer ANombreArticles) = 0;
};

// The empty manager: each operation does nothing. Subclasses keep the base they serve and
// override what they need. Counted, freed with its last reference.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux {
  QV_INTERFACES(TObjetInterfacable, IGestionnaireArticlesInitiaux)
 public:
  TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}

  void InitialiserArticlesSysteme(bool) override {}
  void InitialiserArticlesPredefinis(bool) override {}
  void CompleterArticlesInitiaux(Integer) override {}
};

}  // namespace qv
