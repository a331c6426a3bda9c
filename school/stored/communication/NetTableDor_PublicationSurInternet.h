// The web spaces' settings tree's stored layouts (stored name "PUBLICATIONSURINTERNET", table
// TXiPublicationSurInternet, in a file ".PSI" of its own in the older bases) and their
// instantiator, written by the build from
// school/tables/communication/TableDor_PublicationSurInternet.schema (its generated
// NetTableDor_PublicationSurInternet.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetPublicationSurInternet: IdentPere (an ident of the table, copied as is), TypeVariable (4
// bytes, its low byte read, checked).
// Below 11, at natural alignment: the name an ANSI short text of 30 at 8, the type one byte at
// 44, the value and default ANSI short texts of 80 at 45 and 126, the flags and ranks after.
// Nothing is converted for a deletion.
#pragma once

#include <map>
#include <vector>

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.enregistrement.h"
#include "school/stored/communication/NetTableDor_PublicationSurInternet.schema.h"

namespace qv {

class TXiPublicationSurInternet;

// The default settings tree every base gets, refreshed at each load (nothing on a read-only base):
// each default node is found by its parent, name and index, else created through the conversion
// services (a refusal journalled, the node and its subtree left out). A node found takes the
// program's value, rank and published flag again where the user has not changed them, and the
// program's defaults of the three; one found with another type is rewritten in place with its
// ident and children, as a node the user has not changed. Then a group of tabs holding a
// published tab, under a group that is not published and not the general options, is published.
// The changes are written at the end, only where a node differs, so that a second load changes
// nothing. Nothing is deleted: the nodes outside the default tree (a user's, an older program's)
// stay, counted in one journal line.
class TGestionnaireArticlesInitiauxPublicationSurInternet : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;

  // The grid's open weekdays as the text of a set of 80 elements (element n, from 0 for Monday to
  // 6 for Sunday, present for an open day; the text starts at element 1).
  String JoursOuverts() const;

  // The ident of the node of that parent, name and index, found or created; 0 when its creation
  // is refused.
  Cardinal TrouverOuCreerParametre(Cardinal AIdentPere, const String& ANom, bool APublie, TypeHttpVariable AType,
                                   const String& AValeur, Cardinal ARang, Cardinal AIndice);

 private:
  void PublierGroupesDOnglets();
  TypePublicationSurInternet Lu(Cardinal ANumero) const;
  void Ecrire();

  TXiPublicationSurInternet* FTable = nullptr;
  // The numbers of the default tree's nodes, as met (sorted once the tree is walked).
  std::vector<Cardinal> FAGarder;
  std::map<Cardinal, TypePublicationSurInternet> FModifies;
};

}  // namespace qv
