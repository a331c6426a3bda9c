// The external files' service of a base (I_ServiceFichierExterne.h) over its table
// TXiFichierExterne: each operation changes the files and their articles together, the files
// below the root of their genre that the base's configuration gives.
//
// What it refuses, whoever calls it:
// - a relative name that is empty, absolute, names a drive, holds "..", a NUL, or resolves
//   (links followed) out of its genre's root: "Contexte d'appel incorrect", nothing written;
//   stored names keep their "\" between folders;
// - a stream larger than CTailleMaximale, or one the antivirus check (VerifierFichier) refuses:
//   nothing written, no article made;
// - an existing file as the target of a rename (code 8), never replaced.
// A symbolic link is deleted as a link, never followed. A file is written whole or not at all.
//
// Inside a base transaction every file written, renamed or deleted is put back as it was when
// the level is rolled back (a file the level created goes), so that a call rolled back or
// simulated leaves the files as the tables: each open level keeps what a file held before its
// first change there (a link or an unreadable file is not kept, and stays as the call left it).
//
// Rollback copies: unless the stored base generates its commands (each commit is then written
// at once), the content of a file before its first change since the base was last written is
// kept in "_SysTransaction" below the main root (an auxiliary base's in "_SysTransaction_<its
// number>"), named by its article's ident; RollBack (at a
// load) writes them back over their files, SupprimerRollBackInformations (after a save) drops
// them. A copy whose name is not an ident is skipped.
//
// The obsolete files' purge works on the genres whose options hold both OGFEX_ASynchroniser and
// OGFEX_SuppressionFichiersObsoletes, each only inside its own root: a genre without a root, whose
// root is the main root, the program's folder, or overlaps another genre's root is left alone.
#pragma once

#include <optional>

#include "app/ServiceFichierExterneVlt.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv {

class TBaseXi;
class TNetBase;
struct IControleBase;

class TServiceCPFichierExterne : public TServiceFichierExterneVlt,
                                 public virtual IServiceFichierExterne,
                                 public virtual IServiceFichierExterneServeur {
  QV_CLASSE(TServiceCPFichierExterne)
  QV_INTERFACES(TServiceFichierExterneVlt, IServiceFichierExterne, IServiceFichierExterneServeur)
 public:
  // Registers IServiceFichierExterne for the server's own code, and IServiceFichierExterneServeur
  // for every client when the list has none. ANetBase may be nil (then copies are always kept).
  TServiceCPFichierExterne(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);

  static constexpr Int64 CTailleMaximale = Int64(256) * 1024 * 1024;
  static constexpr const char16_t* CRepertoireRollBack = u"_SysTransaction";

  void CreerFichier(const String& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                    Cardinal& ANumeroCree) override;
  void CreerEnregistrement(const String& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille, const String& ACheckSum,
                           Cardinal& ANumeroCree) override;
  void CreerEnregistrementFichier(const String& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                                  Cardinal& ANumeroCree) override;
  void ModifierNomFichier(Cardinal ANumeroFichierExterne, const String& ANomFichierRelatif) override;
  void ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream,
                       Boolean AFichierPhysiqueSeulement) override;
  Boolean ModifierEnregistrement(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream) override;
  Boolean RenommerFichierPhysique(const String& AAncienFichierRelatif, const String& ANouveauFichierRelatif,
                                  Cardinal AGenre) override;
  void GestionFichierPhysiqueAbsent(Cardinal ANumeroFichierExterne) override;
  void SupprimerFichier(Cardinal ANumeroFichierExterne, Boolean AAccepteFichierPhysiqueAbsent) override;
  Boolean SupprimerFichierPhysique(Cardinal ANumeroFichierExterne) override;
  void SupprimerArticle(Cardinal ANumeroFichierExterne) override;
  void SupprimerFichiersObsoletes() override;
  void SupprimerRollBackInformations() override;
  void RollBack() override;
  void GetStreamFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable*& AStream) override;
  void GetStreamFichierServeur(Cardinal ANumeroFichierExterne, TFluxSerialisable*& AStream) override;

  // The folder of the rollback copies; empty without a main root.
  String RepertoireRollBack();

 protected:
  // Called with the full name and the content before a file is written; nothing here.
  virtual void AvantEcritureFichier(const String& ANomFichier, TFluxSerialisable* AStream);

 private:
  // The full name of ANomFichierRelatif below the genre's root; "Contexte d'appel incorrect"
  // when it would leave it.
  String CheminDansRacine(Cardinal AGenre, const String& ANomFichierRelatif);
  // The article's full name; "Contexte d'appel incorrect" for a stored path out of its root.
  String CheminArticle(Cardinal ANumero);
  // The content checked (size, antivirus) then written whole in place of the file; its size and
  // checksum into AFichier.
  void EcrireFichier(const String& AChemin, TFluxSerialisable* AStream, TypeFichierExterne& AFichier);
  // The file's content before a change, when copies are kept (nothing when it cannot be read).
  bool CopiesGardees();
  std::optional<TBytes> ContenuAvantModification(Cardinal ANumero);
  void StockerCopie(Cardinal ANumero, const std::optional<TBytes>& AContenu);
  // Before AChemin is written, renamed or deleted inside a base transaction: what it holds now,
  // kept by every open level that has not kept it yet, for the level's rollback.
  void NoterAvantChangement(const String& AChemin);

  TXiFichierExterne* FTable;
  TBaseXi* FBaseXi;
  IControleBase* FControle;
};

// The content of the external file ANumeroFichierExterne of ABase (its size and checksum checked)
// copied over AStream, positioned at its start: what a service's reading of a picture or a
// document gives its client.
void CopierFichierExterneDansFlux(TBaseXi* ABase, Cardinal ANumeroFichierExterne, TFluxSerialisable& AStream);

}  // namespace qv
