// Saved import formats: the source settings, the product's format options and, per table, the
// last file used and the column-to-field correspondence, kept as one property tree and written
// as an XML file whose root is "IMPORT":
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//   <IMPORT>
//     <Proprietes nom="Eleves">                      one sub-tree per table, by its NomRef
//       <String nom="1">Nom</String>                 a source column and the field it feeds
//       <String nom="DernierFichier">eleves.csv</String>
//     </Proprietes>
//     <Proprietes nom="GENERAL">                     the preview's settings and the format options
//       <Boolean nom="AVECENTETE" val="-1"/>
//       <Integer nom="ENCODAGE" val="2"/>            the text file's encoding without byte-order
//       ...                                          mark: 0 UTF-8, 1 UTF-16, 2 Windows-1252
//     </Proprietes>
//   </IMPORT>
//
// the elements being the property tree's XML form (core/config/SauvegardeurXML.h), in the tree's
// order of names. Writing replaces "GENERAL" and the active table's sub-tree only: one file keeps
// the correspondences of every table saved into it.
//
// A format file is read through the bounded XML layer: a missing file, one that is not
// well-formed, declares a DOCTYPE or is over the size bound, one whose root holds anything but
// sub-trees, is refused whole and the tree stays as it was; its message is shown unless the
// reading is the dialog's first one. A file with another root than "IMPORT" is ignored silently.
#pragma once

#include <concepts>
#include <memory>

#include "core/base/PagesDeCode.h"
#include "core/base/Types.h"
#include "imports/engine/ErreurStatut.h"
#include "imports/engine/ImportExportView.h"

namespace qv {

class TProprietes;

// The name of the default format file, beside the base's file.
inline constexpr char16_t CNomFormatImportParDefaut[] = u"DefautImport.xml";
// The session value that remembers the last format file used.
inline constexpr char16_t CValeurSessionFormatImport[] = u"Format Import";

// The format file the import dialog starts with: the session value "Format Import", else
// "DefautImport.xml" in the folder of the base's file ANomFichierBase.
String FichierFormatImportInitial(const String& ANomFichierBase);
// Remembers the format file as the session value "Format Import".
void MemoriserFichierFormatImport(const String& AFichier);

// "ENCODAGE": 0 UTF-8, 1 UTF-16, 2 Windows-1252 (also when absent or out of range; nil, the text
// source's default, is Windows-1252).
const TEncoding* LireEncodageFormat(const TProprietes& AGeneral);
void EcrireEncodageFormat(TProprietes& AGeneral, const TEncoding* AEncodage);

// What the saved format asks of the preview's view: its options in "GENERAL", its options per
// table, and the text file's encoding.
class TVueApercuFormat {
 public:
  virtual ~TVueApercuFormat() = default;
  virtual void LireOptions(const TProprietes& AProprietes) = 0;
  virtual void EcrireOptions(TProprietes& AProprietes) const = 0;
  virtual void LireOptionsTable(const TProprietes& AProprietes, StringView ANomTable) = 0;
  virtual void EcrireOptionsTable(TProprietes& AProprietes, StringView ANomTable) const = 0;
  virtual const TEncoding* Encodage() const = 0;
  virtual void DefinirEncodage(const TEncoding* AEncodage) = 0;
};

// Any preview view with those four operations and an encoding FEncodage, as the saved format
// sees it.
template <class V>
class TVueApercuDe final : public TVueApercuFormat {
 public:
  explicit TVueApercuDe(V& AVue) : FVue(AVue) {}
  void LireOptions(const TProprietes& AProprietes) override { FVue.LireOptions(AProprietes); }
  void EcrireOptions(TProprietes& AProprietes) const override { FVue.EcrireOptions(AProprietes); }
  void LireOptionsTable(const TProprietes& AProprietes, StringView ANomTable) override {
    FVue.LireOptionsTable(AProprietes, ANomTable);
  }
  void EcrireOptionsTable(TProprietes& AProprietes, StringView ANomTable) const override {
    FVue.EcrireOptionsTable(AProprietes, ANomTable);
  }
  const TEncoding* Encodage() const override { return FVue.FEncodage; }
  void DefinirEncodage(const TEncoding* AEncodage) override { FVue.FEncodage = AEncodage; }

 private:
  V& FVue;
};

class TImportExportSauvegardeFormat {
 public:
  TImportExportSauvegardeFormat();
  ~TImportExportSauvegardeFormat();
  TImportExportSauvegardeFormat(const TImportExportSauvegardeFormat&) = delete;
  TImportExportSauvegardeFormat& operator=(const TImportExportSauvegardeFormat&) = delete;

  // Every view may be nil. With AInitialisation a file that cannot be read is passed over in
  // silence; otherwise its message is shown. Nil when the file was read; else why not (a file of
  // another root, never shown, included), the views then reading the tree as it was.
  TRef<IErreurStatut> LireLesParametresDImport(const String& AFileName, TViewImportBase* AViewBase, TVueApercuFormat* AViewSource,
                                TCorrespondanceImport* ACorresp, Boolean AInitialisation);
  // A failure to write the file is shown and the file is left as it was; the tree holds what
  // was to be written. Nil when written, else the failure.
  TRef<IErreurStatut> EcrireLesParametresDImport(const String& AFile, TViewImportBase* AViewBase, TVueApercuFormat* AViewSource,
                                  TCorrespondanceImport* ACorresp);
  // The active table's sub-tree of the tree in memory read again (after a save or a change of
  // table).
  void LireLaCorrespondance(TViewImportBase* AViewBase, TVueApercuFormat* AViewSource, TCorrespondanceImport* ACorresp);
  void LireLaCorrespondance(TViewImportBase* AViewBase, TCorrespondanceImport* ACorresp) {
    LireLaCorrespondance(AViewBase, nullptr, ACorresp);
  }

  // The same with the preview's view itself.
  template <class V>
    requires(!std::derived_from<V, TVueApercuFormat>)
  TRef<IErreurStatut> LireLesParametresDImport(const String& AFileName, TViewImportBase* AViewBase, V* AViewSource,
                                               TCorrespondanceImport* ACorresp, Boolean AInitialisation) {
    TRef<IErreurStatut> R;
    Avec(AViewSource, [&](TVueApercuFormat* A) { R = LireLesParametresDImport(AFileName, AViewBase, A, ACorresp, AInitialisation); });
    return R;
  }
  template <class V>
    requires(!std::derived_from<V, TVueApercuFormat>)
  TRef<IErreurStatut> EcrireLesParametresDImport(const String& AFile, TViewImportBase* AViewBase, V* AViewSource,
                                                 TCorrespondanceImport* ACorresp) {
    TRef<IErreurStatut> R;
    Avec(AViewSource, [&](TVueApercuFormat* A) { R = EcrireLesParametresDImport(AFile, AViewBase, A, ACorresp); });
    return R;
  }
  template <class V>
    requires(!std::derived_from<V, TVueApercuFormat>)
  void LireLaCorrespondance(TViewImportBase* AViewBase, V* AViewSource, TCorrespondanceImport* ACorresp) {
    Avec(AViewSource, [&](TVueApercuFormat* A) { LireLaCorrespondance(AViewBase, A, ACorresp); });
  }

  // The exports: "EXPORT", the export target settings in "GENERAL", the export view's table
  // sub-tree.
  void LireLesParametresDExport(const String& AFileName, TViewExportBase* AViewBase, TViewExportCible* AViewCible,
                                Boolean AInitialisation);
  void EcrireLesParametresDExport(const String& AFile, TViewExportBase* AViewBase, TViewExportCible* AViewCible);

  TProprietes& Proprietes() { return *FProprietes; }

 private:
  template <class V, class F>
  static void Avec(V* AVue, F&& AAction) {
    if (AVue == nullptr) return AAction(nullptr);
    TVueApercuDe<V> Vue(*AVue);
    AAction(&Vue);
  }
  // Reads the file into the tree when its root is ARacine; else why not (the message shown
  // unless AInitialisation or another root).
  TRef<IErreurStatut> Charger(const String& AFileName, StringView ARacine, Boolean AInitialisation);
  TRef<IErreurStatut> Enregistrer(const String& AFile, StringView ARacine);

  std::unique_ptr<TProprietes> FProprietes;
};

}  // namespace qv
