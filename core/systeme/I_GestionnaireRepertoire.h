// The folder manager that the application publishes as an extension: a register of the server's
// named folders, each under a code and a category, with the absolute path it has on this machine.
// A path may be written relative to a folder's code, "|CODE|\" followed by the rest, so that it
// survives a move of that folder; DecoderChemin and EncoderChemin turn one form into the other.
// TGestionnaireRepertoire (admin/GestionnaireRepertoires.h) implements it.
#pragma once

#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IGestionnaireRepertoire : virtual IInterface {
  static constexpr TGUID IID = GUID("{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}");
  // Adds the folder, or replaces the one of that code; the path is kept without its trailing
  // delimiter. The list is saved unless ASansEnregistrement.
  virtual void AjouterRepertoire(const String& ACode, const String& ACategorie, Boolean ASansEnregistrement,
                                 const String& AChemin) = 0;
  // Removes the folder of that code and saves the list.
  virtual void SupprimerRepertoire(const String& ACode) = 0;
  // The folder's path; empty when the code is unknown.
  virtual String GetChemin(const String& ACode) = 0;
  // "|CODE|" of the first folder of the category in code order; empty when none.
  virtual String GetCodeCategorie(const String& ACategorie) = 0;
  // Every "|CODE|\" (code in any case) replaced by the folder's path and a delimiter, for the
  // first folder in code order whose replacement changes the text; the text as it is otherwise.
  virtual String DecoderChemin(const String& ATexte) = 0;
  // The reverse: the folder's path and a delimiter replaced by "|CODE|\".
  virtual String EncoderChemin(const String& ATexte) = 0;
  // The XML description (root ROOT) of the base files found in the folders of those categories.
  virtual void GetContenuXML(const TStringDynArray& ACategories, String& AXML) = 0;
  // Reads the folders from the settings store (nothing saved).
  virtual void Charger() = 0;
};

// The code of an encoded path: the text from its second character up to the next "|"; empty
// when there is no "|" from the second character on.
String ExtraireCode(const String& ATexte);
// The folder registered for the first code of that category; empty without a manager or without
// such a folder.
String RepertoireDeCategorie(IGestionnaireRepertoire* AGestionnaire, const String& ACategorie);
// The folder of that code, or ADefaut when there is no manager or no such folder.
String RepertoireDeCodeOuDefaut(IGestionnaireRepertoire* AGestionnaire, const String& ACode, const String& ADefaut);

}  // namespace qv
