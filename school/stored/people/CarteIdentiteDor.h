// The identity card of a school base: the counts of its main tables and the dates of its
// construction and last writing, as an XML document (the kernel's XML layer):
//
//   <CARTEIDENTITE><VERSION>DORVAN20</VERSION><NBMATIERES>12</NBMATIERES> ... one element per
//   count ... <DATECONSTRUCTION>2026-09-01 08:00:00</DATECONSTRUCTION>
//   <DATEECRITURE>...</DATEECRITURE><NOMBASEORIGINAL>ecole</NOMBASEORIGINAL></CARTEIDENTITE>
//
// Dates are "yyyy-mm-dd hh:nn:ss"; counts that leave out a table's built-in default record
// never go below 0. Reading also accepts the cards of the timetabling product (root
// CARTEIDENTITEKRT, version "KRT16") and of older bases of this product (version "VT12"); a
// missing element gives 0 (or the empty name), an unreadable date 0, and a card that cannot be
// read keeps what it read so far, without error.
#pragma once

#include <array>

#include "core/base/Types.h"

namespace qv {

class TBaseXiDor;

class TCarteIdentiteDor {
 public:
  // The counts, in the order of the elements written.
  static constexpr std::array<const char16_t*, 27> cElements = {
      u"NBMATIERES", u"NBPROFS", u"NBCLASSES", u"NBPARTIES", u"NBGROUPES", u"NBSALLES", u"NBSITES",
      u"NBELEVES", u"NBRESPONSABLES", u"NBPERSONNELS", u"NBCOURS", u"NBCONSEILS", u"NBRENCONTRES",
      u"NBABSENCESRESSOURCES", u"NBMEFS", u"NBSERVICEPREVISIONNELS", u"NBDEVOIRS", u"NBABSENCESELEVES",
      u"NBNOTES", u"NBAPPREC", u"NBDOCJOINT", u"NBANCIENELEVE", u"NBSANCTION", u"NBRETARD", u"NBSUIVI",
      u"NBPUNITION", u"NBCAHIERTEXTE"};

  std::array<Integer, 27> FNombres{};
  TDateTime FDateConstruction = 0;
  TDateTime FDateEcriture = 0;
  String FNomBaseOriginal;

  // Fills the card from the school base (the date of writing is now, 0 with ASansDate) and
  // answers its XML text.
  String Construire(TBaseXiDor& ABase, const String& ANomBaseOriginal, bool ASansDate);
  String VersXml() const;
  void LireDepuisXml(const String& AXml);

  static String DateEnTexte(TDateTime ADate);
  // 0 for a text that is not a date "yyyy-mm-dd hh:nn:ss" (or with slashes).
  static TDateTime TexteEnDate(const String& ATexte);
};

}  // namespace qv
