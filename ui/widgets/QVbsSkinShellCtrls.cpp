/*
 * Finds the local mount points in the kernel's mount table and feeds them to the drive list, and
 * sets up the folder combo, tree and file list on file system models. The table goes through as
 * plain text, so the filtering can run on any text given to it. Each folder control owns its model
 * as a child object, and its SetRepertoire cleans the path before asking the model for an index.
 */
#include "ui/widgets/QVbsSkinShellCtrls.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/base/Unicode.h"
#include "ui/controls/QVReouvertureBases.h"

namespace qv {

namespace {
// The mount table writes a space, a tab, a line feed and a backslash as three octal digits.
std::string Desechapper(const std::string& A) {
  // "/mnt/My\040Disk" gives "/mnt/My Disk": octal 040 is 32, the space. A backslash without three
  // digits after it is copied unchanged.
  std::string R;
  for (size_t I = 0; I < A.size(); ++I) {
    if (A[I] == '\\' && I + 3 < A.size() && std::isdigit(static_cast<unsigned char>(A[I + 1])) &&
        std::isdigit(static_cast<unsigned char>(A[I + 2])) && std::isdigit(static_cast<unsigned char>(A[I + 3]))) {
      R += char(std::stoi(A.substr(I + 1, 3), nullptr, 8));
      I += 3;
    } else {
      R += A[I];
    }
  }
  return R;
}

// Types are compared whole: "fuse.portal" is refused here, a plain "fuse" is not.
bool SystemeDuNoyau(const std::string& AType) {
  static const char* const Noyau[] = {"proc",      "sysfs",     "devtmpfs", "devpts",   "tmpfs",     "cgroup",
                                      "cgroup2",   "securityfs", "pstore",   "debugfs",  "tracefs",   "mqueue",
                                      "hugetlbfs", "fusectl",   "configfs", "bpf",      "autofs",    "binfmt_misc",
                                      "efivarfs",  "rpc_pipefs", "nsfs",     "ramfs",    "selinuxfs", "fuse.portal",
                                      "fuse.gvfsd-fuse"};
  return std::any_of(std::begin(Noyau), std::end(Noyau), [&](const char* T) { return AType == T; });
}

constexpr QDir::Filters cDossiers = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
}  // namespace

QStringList LecteursLocauxSelonTableMontage(const std::string& ATable) {
  std::istringstream Lignes(ATable);
  std::string Ligne;
  QStringList R;
  while (std::getline(Lignes, Ligne)) {
    std::istringstream Champs(Ligne);
    std::string Source, Point, Type;
    // The first three fields of a line are read and the rest ignored. Short lines, and entries
    // whose mount point is not an absolute path, are skipped.
    if (!(Champs >> Source >> Point >> Type) || Point.empty() || Point[0] != '/') continue;
    // Decoding waits until the line is split, because a decoded space would cut the mount point in
    // two.
    Point = Desechapper(Point);
    if (SystemeDuNoyau(Type)) continue;
    if (SupportSelonTableMontage(Utf8VersString(Point), ATable, nullptr) == TypeSupportFichier::Reseau) continue;
    R.push_back(QString::fromStdString(Point));
  }
  R.sort();
  // A directory mounted over several times has several lines in the table, hence the removal.
  R.removeDuplicates();
  return R;
}

QStringList LecteursLocaux() {
  std::ifstream F("/proc/self/mounts");
  std::stringstream Table;
  // If the table cannot be opened, nothing is inserted and the list comes out empty.
  Table << F.rdbuf();
  return LecteursLocauxSelonTableMontage(Table.str());
}

TQVbsSkinShellDriveComboBox::TQVbsSkinShellDriveComboBox(QWidget* AParent) : TQVbsSkinComboBase(AParent) {
  Actualiser();
}

void TQVbsSkinShellDriveComboBox::Actualiser() {
  // The choice is remembered by its text, since clear() drops it and the mount point's position
  // may change. A drive that has gone is simply not reselected.
  const QString Avant = currentText();
  clear();
  addItems(LecteursLocaux());
  if (const int I = findText(Avant); I >= 0) setCurrentIndex(I);
}

TQVbsSkinShellComboBox::TQVbsSkinShellComboBox(QWidget* AParent)
    : TQVbsSkinComboBase(AParent), FModele(new QFileSystemModel(this)) {
  FModele->setFilter(cDossiers);
  FModele->setResolveSymlinks(false);
  setModel(FModele);
}

void TQVbsSkinShellComboBox::SetRepertoire(const QString& AChemin) {
  // Cleaning drops a trailing slash. Otherwise the parent of "/data/bases/" would come out as
  // "/data/bases" instead of "/data".
  const QString Chemin = QDir::cleanPath(AChemin);
  QString Parent = QFileInfo(Chemin).path();
  if (Chemin == QStringLiteral("/")) Parent = Chemin;
  FModele->setRootPath(Parent);
  // The root is set before the current index, because the row chosen next is counted among that
  // root's children.
  setRootModelIndex(FModele->index(Parent));
  setCurrentIndex(FModele->index(Chemin).row());
}

QString TQVbsSkinShellComboBox::Repertoire() const {
  // With nothing selected the row is -1, which gives an invalid index and so an empty path.
  const QModelIndex I = FModele->index(currentIndex(), 0, rootModelIndex());
  return I.isValid() ? FModele->filePath(I) : QString();
}

TQVbsSkinDirTreeView::TQVbsSkinDirTreeView(QWidget* AParent) : QTreeView(AParent), FModele(new QFileSystemModel(this)) {
  FModele->setFilter(cDossiers);
  FModele->setResolveSymlinks(false);
  FModele->setRootPath(QStringLiteral("/"));
  setModel(FModele);
  // Column 0, the name, is the one left showing.
  for (int C = 1; C < FModele->columnCount(); ++C) hideColumn(C);
  setHeaderHidden(true);
}

void TQVbsSkinDirTreeView::SetRepertoire(const QString& AChemin) {
  const QModelIndex I = FModele->index(QDir::cleanPath(AChemin));
  // A path the model does not know leaves the tree and its selection untouched.
  if (!I.isValid()) return;
  // The ancestors are expanded, but not the folder itself.
  for (QModelIndex P = I.parent(); P.isValid(); P = P.parent()) expand(P);
  setCurrentIndex(I);
  scrollTo(I);
}

QString TQVbsSkinDirTreeView::Repertoire() const {
  return currentIndex().isValid() ? FModele->filePath(currentIndex()) : QString();
}

TQVbsSkinFileListView::TQVbsSkinFileListView(QWidget* AParent)
    : QListView(AParent), FModele(new QFileSystemModel(this)) {
  FModele->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  FModele->setResolveSymlinks(false);
  setModel(FModele);
}

void TQVbsSkinFileListView::SetRepertoire(const QString& AChemin) {
  // setRootPath makes the model load the folder and returns its index, which becomes the view's
  // root. Repertoire reads that root path back, so it gives the folder listed, not the selected
  // item.
  setRootIndex(FModele->setRootPath(QDir::cleanPath(AChemin)));
}

}  // namespace qv
