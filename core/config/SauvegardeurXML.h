// The XML form of property trees, and the bracketed text form of sets of bytes.
//
// Every property is one child element of the node that holds the tree, named after its kind,
// with its name in the attribute "nom":
//
//   kind        element       attribute "val"                 content
//   Integer     "Integer"     signed decimal                  -
//   Cardinal    "Cardinal"    unsigned decimal                -
//   Int64       "Int64"       signed decimal                  -
//   Extended    "Extended"    real number text                -
//   string      "String"      -                               the text
//   Boolean     "Boolean"     "-1" (true) or "0" (false)      -
//   sub-tree    "Proprietes"  -                               one element per property
//   set         "Set"         -                               64 hexadecimal digits
//   blob        "Blob"        -                               2 hexadecimal digits per byte
//   date-time   "TDateTime"   real number text (days)         -
//
// Real number text: the general form with at most 15 significant digits, "." as the decimal
// separator, an exponent only when needed. Hexadecimal: the bytes in storage order, high digit
// first, upper-case letters; in a set, member n is bit n mod 8 of byte n div 8. Element names
// are compared exactly. Strings are read back with their line breaks as carriage return plus
// line feed.
//
//   <Options>
//     <Proprietes nom="xi">
//       <Boolean nom="verifindexes" val="-1"/>
//     </Proprietes>
//   </Options>
#pragma once

#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "core/config/SauvegardeurProprietes.h"
#include "core/config/Xml.h"

namespace qv {

QV_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur)

class TSauvegardeurXML : public TSauvegardeur {
 public:
  explicit TSauvegardeurXML(TNoeudXml ANode) : FNode(ANode) {}

  // A tree read from XML is at most this deep, names on dotted paths counted as levels.
  static constexpr int CProfondeurMax = 256;

  // Empties the tree, then adds one property per child element of the node, in document order;
  // an element of an unknown name, or a property deeper than CProfondeurMax, raises
  // EExceptionSauvegardeurXML and ends the reading (what was read stays). Returns 0.
  Integer Lire(TProprietes& AProps) override;
  // Appends one child element per property, in the tree's order; existing children are kept.
  void Ecrire(const TProprietes& AProps) override;
  void Rewind() override {}

  static Integer LireXML(TProprietes& AProps, TNoeudXml ANode);
  static void EcrireXML(const TProprietes& AProps, TNoeudXml ANode);
  static Integer MettreAJourXML(TProprietes& APropsRef, TNoeudXml ANode, TProprietes* APropsInconnue);

 private:
  TSauvegardeurXML(TNoeudXml ANode, int AProfondeur) : FNode(ANode), FProfondeur(AProfondeur) {}
  std::unique_ptr<TProprietes::TValeurProp> LireValeur(TNoeudXml AElement, int AGenre, int AProfondeur);

  TNoeudXml FNode;
  int FProfondeur = 0;  // the depth of the node's tree inside the tree being read
};

using TypeSetOfByte = TProprietes::TypeByteSet;

// The text form of a set of bytes: numbers and ranges between brackets, "[0..2,5,7..8]".
class TEncodageSetOf : public TClasseNonInstanciable {
 public:
  // False on a malformed text; the members read before the fault stay in the set.
  static Boolean DecoderChaineEnSetOf(StringView AChaine, TypeSetOfByte& ASetOf);
  static Boolean EncoderSetOfEnCHaine(String& AChaine, const TypeSetOfByte& ASetOf);
  // Splits on the separator: the piece before it as it stands, the rest trimmed and split again.
  static void Decouper(StringView ATexte, StringView ASeparateur, std::vector<String>& AListe);
};

// Real number text of the XML form ("." separator, at most 15 significant digits), and back.
String ReelVersTexteXML(long double AValeur);
long double TexteXMLVersReel(StringView ATexte);

}  // namespace qv
