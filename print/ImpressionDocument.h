// The named documents that group the pages a report produced: one output document (a print job
// or a PDF file) each when the target makes one per resource, and the single document holding
// every page.
#pragma once

#include <memory>
#include <vector>

#include "core/base/ResourceString.h"
#include "print/ImpressionOptions.h"

namespace qv {

QV_RESOURCESTRING(SDocumentSansNom, u"DocumentSansNom")

struct TPage {
  Integer NumeroPage = 0;
  TPrinterOrientation Orientation = poPortrait;
};

// Pages sorted by number without duplicates: two pages of one number are the same page.
class TypeEnsemblePages {
 public:
  Integer Count() const { return Integer(FItems.size()); }
  const TPage& operator[](Integer AIndex) const { return FItems[size_t(AIndex)]; }
  const std::vector<TPage>& Items() const { return FItems; }
  // Inserted in order; false when the number was there (nothing changes).
  bool Ajouter(const TPage& APage);
  bool Contient(Integer ANumeroPage) const;
  void Vider() { FItems.clear(); }

 private:
  std::vector<TPage> FItems;
};

class TDocument {
 public:
  explicit TDocument(String ANom = {}) : Nom(std::move(ANom)) {}
  String Nom;
  const TypeEnsemblePages& Pages() const { return FPages; }

  bool AjouterPage(Integer ANumeroPage, TPrinterOrientation AOrientation) {
    return FPages.Ajouter({ANumeroPage, AOrientation});
  }
  // False for none; otherwise its name when this one has none, and the union of the pages (this
  // document's entries kept for equal numbers).
  bool Add(const TDocument* ADocument);
  // The name made a valid file name.
  String NomEnAscii() const;
  void ViderPages() { FPages.Vider(); }

 private:
  TypeEnsemblePages FPages;
};

class TListeDocuments {
 public:
  Integer Count() const { return Integer(FListeDocuments.size()); }
  TDocument& Items(Integer AIndex) const { return *FListeDocuments[size_t(AIndex)]; }
  const TDocument& DocumentUnique() const { return FDocumentUnique; }
  Integer NumeroPremierePage() const { return FNumeroPremierePage; }
  Integer NumeroDernierePage() const { return FNumeroDernierePage; }

  // The page filed under the trimmed name ("DocumentSansNom" when empty) and in the single
  // document; false, nothing filed, when any document has the number already.
  bool AjouterPage(const String& ANom, Integer ANumeroPage, TPrinterOrientation AOrientation);
  // Within 1 and NombrePagesTotal; the other end follows so that first ≤ last.
  void SetPremierePage(Integer AValue);
  void SetDernierePage(Integer AValue);
  // The pages of the documents (the single one excluded).
  Integer NombrePagesTotal() const;
  // The pages of the last document, 0 when none.
  Integer NombrePagesDocumentCourant() const;
  // None out of range.
  TDocument* Document(Integer AIndex) const;
  // By exact name, in order; created at the end when absent.
  TDocument& DocumentParNom(const String& ANom);
  void ViderDocuments() { FListeDocuments.clear(); }
  void Clear();

 private:
  std::vector<std::unique_ptr<TDocument>> FListeDocuments;
  TDocument FDocumentUnique;
  Integer FNumeroPremierePage = 0;
  Integer FNumeroDernierePage = 0;
};

}  // namespace qv
