// What the homework book's and the progressions' web entries share: the request's parameters,
// the categories and homework models of the request, the documents attached to an element and
// the request's list of files.
//
//   ListeCategories  Categorie* (E, N, L)
//   ListeModeles     Modele* (E, N, L, G the homework kind): the teacher's own models
//   ListeFichiers    Fichier* (E, N, L, G the nature; NomFichier, IDFichier the stream's name)
//   an element's ListeDocumentsJoints  DocumentJoint* (E, N, L): the first Fichier of that L
//
// A new file's stream needs the teacher's right to attach documents and a size within his limit
// (Round(TailleMaxDocJoint / 1000) MiB, halves to even), checked before the stream is used;
// otherwise the document is skipped. A created category, model or document gives its ident to
// the request's references to its provisional number. A model or document that is not the
// teacher's own is refused with "Droits insuffisants".
#pragma once

#include "school/tables/parameters/TypesGenresVlt.h"
#include "webentry/SaisieHttp.h"
#include "webentry/XmlUtilitaireXi.h"

namespace qv {

class TFluxSerialisable;
struct TypeClasseurEdition;

class TSaisieHttpCahierDeTextesEtProgressions : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

  struct TypeParametres {
    Cardinal NumeroUtilisateur = 0;
    Cardinal NumeroCours = 0;
    Cardinal NumeroSemaine = 0;
    Cardinal NumeroCahierDeTextes = 0;
    TDictionnaireFlux* DictionnaireFlux = nullptr;
    TNoeudXml Noeud;
  };

  // The limit in bytes of a teacher's attachment from his setting (in thousandths of MiB).
  static Int64 TailleMaxDocument(Integer ATailleMaxDocJoint);

 protected:
  void TraiterCategoriesEtModeles(const TypeParametres& P) const;
  // The documents of the element (a lesson content or a homework item) of that number, held by
  // the book's entry of the request.
  void TraiterDocumentsJoints(const TypeParametres& P, const TNoeudXml& AElement, TypeGenreElementCDT AGenre,
                              Cardinal ANumeroElement) const;
  // The same held where AClasseur says (a progression's folder).
  void TraiterDocumentsJoints(const TypeParametres& P, const TNoeudXml& AElement, TypeGenreElementCDT AGenre,
                              Cardinal ANumeroElement, const TypeClasseurEdition& AClasseur) const;
  void TraiterListeFichiers(const TypeParametres& P) const;

 private:
  // The stream a file names when the teacher may attach it: false to skip the document; null
  // with true for a link or a file without stream.
  bool FluxAutorise(const TypeParametres& P, const TNoeudXml& AFichier, TFluxSerialisable*& AFlux) const;
};

}  // namespace qv
