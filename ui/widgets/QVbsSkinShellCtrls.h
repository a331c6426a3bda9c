// The shell controls of the base search and the imports: the list of the machine's drives (its
// mounted local file systems), a folder combo box, a folder tree and a file list, on Qt's file
// system model. Symbolic links are neither listed nor followed. The two combo boxes take the
// skinned combo box's region and open list.
#pragma once

#include <QComboBox>
#include <QFileSystemModel>
#include <QListView>
#include <QTreeView>

#include <string>

#include "ui/widgets/QVbsSkinBoxCtrls.h"

namespace qv {

// The mount points of the local file systems of a mount table (the text of /proc/self/mounts):
// neither network nor kernel file systems; sorted, each once.
QStringList LecteursLocauxSelonTableMontage(const std::string& ATableMontage);
// This machine's.
QStringList LecteursLocaux();

// The drives: one item per mount point, 17 high.
class TQVbsSkinShellDriveComboBox : public TQVbsSkinComboBase {
 public:
  explicit TQVbsSkinShellDriveComboBox(QWidget* AParent = nullptr);
  // Fills the list again from the mount table.
  void Actualiser();
  // The drive shown (its mount point).
  QString Lecteur() const { return currentText(); }
};

// The folders beside a folder (its parent's), the folder selected; 17 high.
class TQVbsSkinShellComboBox : public TQVbsSkinComboBase {
 public:
  explicit TQVbsSkinShellComboBox(QWidget* AParent = nullptr);
  void SetRepertoire(const QString& AChemin);
  QString Repertoire() const;
  QFileSystemModel* Modele() const { return FModele; }

 private:
  QFileSystemModel* FModele;
};

// The folder tree from the root.
class TQVbsSkinDirTreeView : public QTreeView {
 public:
  explicit TQVbsSkinDirTreeView(QWidget* AParent = nullptr);
  // Opens the tree down to the folder and selects it.
  void SetRepertoire(const QString& AChemin);
  QString Repertoire() const;
  QFileSystemModel* Modele() const { return FModele; }

 private:
  QFileSystemModel* FModele;
};

// The files and folders of a folder.
class TQVbsSkinFileListView : public QListView {
 public:
  explicit TQVbsSkinFileListView(QWidget* AParent = nullptr);
  void SetRepertoire(const QString& AChemin);
  QString Repertoire() const { return FModele->rootPath(); }
  QFileSystemModel* Modele() const { return FModele; }

 private:
  QFileSystemModel* FModele;
};

}  // namespace qv
