#include "app/CommandTable.h"

#include "platform/Strings.h"

#include <QAction>
#include <QWidget>

namespace {

struct tCommandInfo
{
    tCommandId id;
    QStringView text;   // in a menu; the key after a tab is only shown
    QStringView prompt; // on the status bar
    QStringView tip;    // on a toolbar
    QStringView icon;
    QStringView shortcuts; // the other keys are the view's own
};

// clang-format off
constexpr tCommandInfo kCommands[]{
    {ID_FILE_NEW, u"新建(&N)\tCtrl+N", u"创建新文档", u"新建", u"new", u"Ctrl+N"},
    {ID_FILE_OPEN, u"打开(&O)...\tCtrl+O", u"打开现有文档", u"打开", u"open", u"Ctrl+O"},
    {ID_FILE_SAVE, u"保存(&S)\tCtrl+S", u"保存当前文档", u"保存", u"save", u"Ctrl+S"},
    {ID_FILE_SAVE_AS, u"另存为(&A)...", u"用新名称保存当前文档"},
    {ID_FILE_PRINT, u"打印(&P)...\tCtrl+P", u"打印当前文档", u"打印", u"print", u"Ctrl+P"},
    {ID_FILE_PRINT_PREVIEW, u"打印预览(&V)", u"显示打印出来的页面"},
    {ID_FILE_PRINT_SETUP, u"打印设置(&R)...", u"更改纸张及打印选项"},
    {ID_FILE_RECENT, u"最近文件"},
    {ID_APP_EXIT, u"退出(&X)", u"退出程序；提示保存文档"},

    {ID_EDIT_UNDO, u"撤消(&U)\tCtrl+Z", u"撤消上一步操作", u"撤消", u"undo", u"Ctrl+Z; Alt+Backspace"},
    {ID_EDIT_REDO, u"重做(&R)\tCtrl+Y", u"重做刚才撤消的操作", u"重做", u"redo"},
    {ID_EDIT_CUT, u"剪切(&X)\tCtrl+X", u"把所选对象移到剪贴板上", u"剪切", u"cut", u"Ctrl+X; Shift+Del"},
    {ID_EDIT_COPY, u"复制(&C)\tCtrl+C", u"把所选对象复制到剪贴板上", u"复制", u"copy", u"Ctrl+C; Ctrl+Ins"},
    {ID_EDIT_PASTE, u"粘贴(&P)\tCtrl+V", u"插入剪贴板的内容", u"粘贴", u"paste", u"Ctrl+V; Shift+Ins"},
    {ID_EDIT_DELETE, u"删除(&D)\tCtrl+D", u"删除所选内容", u"删除", u"delete"},
    {ID_EDIT_GROUP, u"组合(&G)\tCtrl+G", u"把所选对象组合为一个整体", u"组合", u"group"},
    {ID_EDIT_UNGROUP, u"取消组合(&Q)\tCtrl+Q", u"把组合拆分为单独的对象", u"取消组合", u"ungroup"},
    {ID_EDIT_SELECT_ALL, u"全选(&A)\tCtrl+A", u"选择页面上的所有对象"},
    {ID_FLIP_HORIZONTAL, u"水平翻转(&H)", u"左右翻转所选对象"},
    {ID_FLIP_VERTICAL, u"垂直翻转(&V)", u"上下翻转所选对象"},
    {ID_ROTATE_90_CW, u"顺时针旋转90度(&0)", u"把所选对象顺时针旋转90度"},
    {ID_ROTATE_90_CCW, u"逆时针旋转90度(&9)", u"把所选对象逆时针旋转90度"},
    {ID_ROTATE_180, u"顺时针旋转180度(&8)", u"把所选对象旋转180度"},
    {ID_EDIT_PROPERTIES, u"设置属性(&S)\tCtrl+R", u"设置所选对象的属性", u"设置属性", u"properties"},
    {ID_INSERT_WORD, u"插入Word(&W)\tCtrl+W", u"把所选对象插入正在编辑的文字文档", u"插入Word", u"insert-document"},

    {ID_VIEW_SIZE, u"大小(&P)", u"设置页面的大小"},
    {ID_ZOOM_IN, u"放大(&I)\tCtrl+I", u"增大显示比例"},
    {ID_ZOOM_OUT, u"缩小(&O)\tCtrl+L", u"减小显示比例"},
    {ID_ZOOM_25, u"25%", u"按 25% 显示"},
    {ID_ZOOM_50, u"50%", u"按 50% 显示"},
    {ID_ZOOM_100, u"100%\tCtrl+1", u"按实际大小显示"},
    {ID_ZOOM_200, u"200%\tCtrl+2", u"按 200% 显示"},
    {ID_ZOOM_400, u"400%\tCtrl+4", u"按 400% 显示"},
    {ID_ZOOM_800, u"800%\tCtrl+8", u"按 800% 显示"},
    {ID_ZOOM_OTHER, u"其他\tCtrl+T", u"输入显示比例"},
    {ID_VIEW_BACKGROUND, u"背景(&K)\tCtrl+K"},
    {ID_VIEW_GUIDE_LINES, u"辅助线", u"显示或隐藏辅助线"},
    {ID_VIEW_TOOLBAR, u"工具栏(&T)", u"显示或隐藏工具栏"},
    {ID_VIEW_STATUS_BAR, u"状态栏(&S)", u"显示或隐藏状态栏"},

    {ID_APP_ABOUT, u"关于 Stelvarion(&A)...", u"显示程序的名称和版本", u"关于", u"about"},
    {ID_CONTACT_AUTHOR, u"联系作者(&C)...", u"报告错误或提出建议"},

    {ID_FONT_BOLD, {}, u"使用或取消粗体", u"粗体", u"bold"},
    {ID_FONT_ITALIC, {}, u"使用或取消斜体", u"斜体", u"italic"},
    {ID_FONT_SUPERSCRIPT, {}, u"把结构式中所选的文字设为上标", u"上标", u"superscript"},
    {ID_FONT_SUBSCRIPT, {}, u"把结构式中所选的文字设为下标", u"下标", u"subscript"},
    {ID_MODEL_AXES, {}, u"显示或隐藏模型的坐标轴", u"坐标轴", u"model-axes"},
    {ID_MODEL_ROTATE_X, {}, u"拖动鼠标，使模型绕 X 轴旋转", u"绕X轴旋转", u"rotate-x"},
    {ID_MODEL_ROTATE_Y, {}, u"拖动鼠标，使模型绕 Y 轴旋转", u"绕Y轴旋转", u"rotate-y"},
    {ID_MODEL_ROTATE_Z, {}, u"拖动鼠标，使模型绕 Z 轴旋转", u"绕Z轴旋转", u"rotate-z"},
    {ID_MODEL_SHRINK, {}, u"缩小所选模型", u"缩小模型", u"shrink"},
    {ID_MODEL_ENLARGE, {}, u"放大所选模型", u"放大模型", u"enlarge"},
    {ID_ELECTRON_STRUCT, {}, u"生成原子结构示意图", u"原子结构示意图", u"shell-diagram"},
    {ID_ORGANIC_POINTER, {}, u"放弃已选的工具；下一次单击不创建对象", u"指针（不创建对象）", u"pointer"},
    {ID_VESSEL_POINTER, {}, u"放弃已选的工具；下一次单击不创建对象", u"指针（不创建对象）", u"pointer"},

    {ID_ORGANIC_AREA, u"化学式区域"},
    {ID_MODEL_AREA, u"模型区域"},
    {ID_ELECTRON_AREA, u"电子式区域"},
    {ID_NEXT_PANE, u"下一个窗格", {}, {}, {}, u"F6"},
    {ID_PREV_PANE, u"上一个窗格", {}, {}, {}, u"Shift+F6"},
};
// clang-format on

QAction* MakeAction(const tCommandInfo& info, QObject* parent)
{
    auto* action = new QAction((info.text.isEmpty() ? info.tip : info.text).toString(), parent);
    action->setStatusTip(info.prompt.toString());
    action->setToolTip(info.tip.toString());
    action->setIconText(info.tip.toString());
    if (!info.icon.isEmpty())
        action->setIcon(QIcon(u":/icons/%1.png"_s.arg(info.icon)));
    if (!info.shortcuts.isEmpty())
        action->setShortcuts(QKeySequence::listFromString(info.shortcuts.toString()));
    action->setEnabled(false);
    return action;
}

} // namespace

CommandTable::CommandTable(QWidget& window)
{
    for (const tCommandInfo& info : kCommands) {
        QAction* action = MakeAction(info, this);
        connect(action, &QAction::triggered, this, [this, id = info.id] { Run(id); });
        window.addAction(action);
        m_entries[info.id].action = action;
    }
}

QAction* CommandTable::Action(tCommandId id) const
{
    return m_entries.at(id).action;
}

void CommandTable::Bind(tCommandId id, tCommandHandler handler)
{
    tEntry& entry = m_entries.at(id);
    entry.action->setCheckable(static_cast<bool>(handler.checked));
    entry.handler = std::move(handler);
}

void CommandTable::Run(tCommandId id)
{
    // The view's own keys are no shortcuts of the actions, so nothing else holds them back while the command is grey.
    if (const tCommandHandler& handler = m_entries.at(id).handler; IsEnabled(handler))
        handler.run();
    Update();
}

void CommandTable::Update()
{
    for (const auto& [id, entry] : m_entries) {
        entry.action->setEnabled(IsEnabled(entry.handler));
        if (const auto& checked = entry.handler.checked)
            entry.action->setChecked(checked());
    }
}

bool CommandTable::IsEnabled(const tCommandHandler& handler)
{
    return handler.run && (!handler.enabled || handler.enabled());
}
