// The common options of the print definitions: the folders of the PDF and iCal files and the
// mail-merge settings, kept in a property tree.
#pragma once

#include "core/base/Types.h"
#include "core/config/SauvegardeurProprietes.h"

namespace qv {

class TOptionsImpressionCommun {
 public:
  // The folders start as the local default folders of the kinds "pdf" and "ical".
  TOptionsImpressionCommun();

  String RepertoirePDF;
  String RepertoireICAL;
  bool PublipostageAvecEtiquettes = false;
  Cardinal NumeroEnteteRemplace = 0;
  String ObjetMailPublipostage;

  // The local default folder of a kind of file: the kind's folder (its name upper-cased) in the
  // application's data folder.
  static String RepertoireFichierLocalParDefaut(const String& AGenre);

  // "RepertoirePDF", "RepertoireICAL" (strings), "PublipostageAvecEtiquettes" (Boolean),
  // "NumeroEnteteRemplace" (cardinal), "ObjetMailPublipostage" (string).
  void LireOptions(const TProprietes& AProps);
  void EcrireOptions(TProprietes& AProps) const;
};

}  // namespace qv
